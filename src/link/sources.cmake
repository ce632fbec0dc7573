# Serial port layer, the machine's serial devices and the clone engine.
target_sources(trk5120core PRIVATE
  link/CloneEngine.cpp
  link/CloneEngine.h
  link/DevicePath.cpp
  link/DevicePath.h
  link/LinkFrames.cpp
  link/LinkFrames.h
  link/LinkProgress.h
  link/LinkTimer.cpp
  link/LinkTimer.h
  link/PortDiagnosis.cpp
  link/PortDiagnosis.h
  link/QtSerialLink.cpp
  link/QtSerialLink.h
  link/SerialDevices.cpp
  link/SerialDevices.h
  link/SerialLink.h
)
