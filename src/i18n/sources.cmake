target_sources(trk5120core PRIVATE
  i18n/BackupTexts.cpp
  i18n/BackupTexts.h
  i18n/ChannelTexts.cpp
  i18n/DesktopTexts.cpp
  i18n/DesktopTexts.h
  i18n/DiffTexts.cpp
  i18n/EditTexts.cpp
  i18n/EditTexts.h
  i18n/ExchangeTexts.cpp
  i18n/FeatureTexts.cpp
  i18n/FeatureTexts.h
  i18n/ForeignTexts.cpp
  i18n/ForeignTexts.h
  i18n/FileWriteTexts.cpp
  i18n/FileWriteTexts.h
  i18n/FleetTexts.cpp
  i18n/FleetTexts.h
  i18n/GridTexts.cpp
  i18n/GridTexts.h
  i18n/Language.h
  i18n/LinkTexts.cpp
  i18n/LinkTexts.h
  i18n/MergeTexts.cpp
  i18n/MergeTexts.h
  i18n/OnAirTexts.cpp
  i18n/OnAirTexts.h
  i18n/PairTexts.cpp
  i18n/PairTexts.h
  i18n/PlanTexts.cpp
  i18n/PlanTexts.h
  i18n/PortTexts.cpp
  i18n/PortTexts.h
  i18n/SafeguardTexts.cpp
  i18n/SafeguardTexts.h
  i18n/TextTable.h
  i18n/TooltipTexts.cpp
  i18n/TooltipTexts.h
  i18n/Texts.cpp
  i18n/Translations.cpp
  i18n/Translations.h
)

# The texts in every language but English: translations/trk5120_<locale>.ts, one per language,
# compiled by lrelease (Debian's qt6-l10n-tools) into .qm files that become resources of the
# core, so every program and test has them without finding files at run time.
find_program(TRK_LRELEASE NAMES lrelease lrelease-qt6
             HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
if(NOT TRK_LRELEASE)
  message(FATAL_ERROR "lrelease is missing: scripts/setup-deps.sh installs it (qt6-l10n-tools)")
endif()
file(GLOB TRK_TRANSLATION_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/trk5120_*.ts)
set(TRK_QM_DIR ${CMAKE_BINARY_DIR}/translations)
set(TRK_QM_FILES)
foreach(ts ${TRK_TRANSLATION_FILES})
  get_filename_component(ts_name ${ts} NAME_WE)
  set(qm ${TRK_QM_DIR}/${ts_name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TRK_QM_DIR}
    COMMAND ${TRK_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Translation ${ts_name}"
    VERBATIM)
  list(APPEND TRK_QM_FILES ${qm})
endforeach()
set_source_files_properties(${TRK_QM_FILES} PROPERTIES GENERATED TRUE)
# Stored as they are, not compressed: the package check (tests/install) finds each .qm file whole
# in every packaged program, at some 60 KiB a language.
qt_add_resources(trk5120core trk5120_translations PREFIX /i18n BASE ${TRK_QM_DIR} OPTIONS --no-compress
                 FILES ${TRK_QM_FILES})
