#include "files/ChannelPlan.h"

#include "document/ModulationNames.h"
#include "document/PlainText.h"
#include "files/FileAccess.h"
#include "files/Paths.h"
#include "i18n/PlanTexts.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

constexpr int kMaxNameLength = 80;
constexpr int kMaxSourceLength = 300;
constexpr int kFrequencyStepHz = 100; // what the radio's frequency field keeps

struct HeadKey {
    const char* key;
    int maxLength;
};
constexpr std::array<HeadKey, 4> kHeadKeys{{
    {"name", kMaxNameLength},
    {"country", kMaxNameLength},
    {"source", kMaxSourceLength},
    {"work mode", 8},
}};

constexpr std::array<const char*, 4> kModulationNames{"FM", "AM", "USB", "LSB"};

struct RoleName {
    PlanRole role;
    const char* name;
};
constexpr std::array<RoleName, 4> kRoleNames{{
    {PlanRole::Calling, "calling"},
    {PlanRole::Emergency, "emergency"},
    {PlanRole::RepeaterOut, "repeater-out"},
    {PlanRole::RepeaterIn, "repeater-in"},
}};

// Digits only, at most `maxDigits` of them: a value read from a file never overflows.
std::optional<int64_t> wholeNumber(const QString& cell, int maxDigits)
{
    if (cell.isEmpty() || cell.size() > maxDigits)
        return std::nullopt;
    int64_t value = 0;
    for (QChar c : cell) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

std::optional<QList<int16_t>> modulationList(const QString& cell)
{
    QList<int16_t> list;
    for (const QString& part : cell.split(QLatin1Char(','))) {
        int16_t found = -1;
        for (int16_t i = 0; i < int16_t(kModulationNames.size()); ++i)
            if (part == QLatin1String(kModulationNames[i]))
                found = i;
        if (found < 0 || list.contains(found))
            return std::nullopt;
        list.append(found);
    }
    return list;
}

class PlanReader {
public:
    PlanReader(const QString& id, int language) : language_(language) { plan_.id = id; }

    PlanParse run(const QByteArray& text)
    {
        const QString all = QString::fromUtf8(text);
        const QStringList lines = all.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            if (const std::optional<QString> why = readLine(line); why)
                return refuse(i + 1, *why);
        }
        for (const HeadKey& key : kHeadKeys)
            if (!seen_.contains(QLatin1String(key.key)))
                return refuse(0, Text(PlanText::MissingKey, language_).arg(QLatin1String(key.key)));
        if (plan_.channels.isEmpty())
            return refuse(0, Text(PlanText::NoChannels, language_));
        return {plan_, {}};
    }

private:
    PlanParse refuse(int line, const QString& reason) { return {std::nullopt, {line, reason}}; }

    std::optional<QString> readLine(const QString& line)
    {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && plan_.channels.isEmpty())
            return readHead(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        return readChannel(line);
    }

    std::optional<QString> readHead(const QString& key, const QString& value)
    {
        const HeadKey* known = nullptr;
        for (const HeadKey& k : kHeadKeys)
            if (key == QLatin1String(k.key))
                known = &k;
        if (!known)
            return Text(PlanText::UnknownKey, language_).arg(EscapeControlCharacters(key.left(kMaxNameLength)));
        if (seen_.contains(key))
            return Text(PlanText::DuplicateKey, language_).arg(key);
        if (value.isEmpty() || value.size() > known->maxLength)
            return Text(PlanText::TooLong, language_).arg(key).arg(known->maxLength);
        seen_.append(key);
        const QString clean = EscapeControlCharacters(value);
        if (key == QLatin1String("name"))
            plan_.name = clean;
        else if (key == QLatin1String("country"))
            plan_.country = clean;
        else if (key == QLatin1String("source"))
            plan_.source = clean;
        else if (value == QLatin1String("CB") || value == QLatin1String("HF"))
            plan_.mode = value == QLatin1String("CB") ? WorkMode::CB : WorkMode::HF;
        else
            return Text(PlanText::BadWorkMode, language_).arg(clean);
        return std::nullopt;
    }

    std::optional<QString> readChannel(const QString& line)
    {
        const QStringList cells =
            QString(line).replace(QLatin1Char('\t'), QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (cells.size() < 3)
            return Text(PlanText::BadLine, language_);
        if (cells.size() > 4)
            return Text(PlanText::ExtraCells, language_);
        PlanChannel ch;
        const std::optional<int64_t> number = wholeNumber(cells[0], 3);
        if (!number || *number < 1 || *number > kMaxPlanChannel)
            return Text(PlanText::BadNumber, language_).arg(shown(cells[0]));
        ch.number = int(*number);
        if (!plan_.channels.isEmpty() && plan_.channels.last().number >= ch.number)
            return Text(PlanText::NumberOrder, language_).arg(ch.number);
        const std::optional<int64_t> hz = wholeNumber(cells[1], 9);
        if (!hz || *hz < kMinPlanHz || *hz > kMaxPlanHz)
            return Text(PlanText::BadFrequency, language_).arg(shown(cells[1]));
        ch.hz = *hz;
        const std::optional<QList<int16_t>> modulations = modulationList(cells[2]);
        if (!modulations)
            return Text(PlanText::BadModulation, language_).arg(shown(cells[2]));
        ch.modulations = *modulations;
        if (cells.size() == 4) {
            bool known = false;
            for (const RoleName& r : kRoleNames)
                if (cells[3] == QLatin1String(r.name)) {
                    ch.role = r.role;
                    known = true;
                }
            if (!known)
                return Text(PlanText::BadRole, language_).arg(shown(cells[3]));
        }
        plan_.channels.append(ch);
        return std::nullopt;
    }

    static QString shown(const QString& cell) { return EscapeControlCharacters(cell.left(kMaxNameLength)); }

    int language_;
    ChannelPlan plan_;
    QStringList seen_;
};

} // namespace

PlanParse ParseChannelPlan(const QByteArray& text, const QString& id, int language)
{
    return PlanReader(id, language).run(text);
}

const ChannelPlan* PlanLibrary::find(const QString& id) const
{
    for (const ChannelPlan& plan : plans)
        if (plan.id == id)
            return &plan;
    return nullptr;
}

PlanLibrary ReadPlanLibrary(const QString& folder, int language)
{
    PlanLibrary library;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.plan")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString id = file.completeBaseName();
        QByteArray bytes;
        qint64 size = 0;
        PlanFileProblem problem;
        std::optional<ChannelPlan> plan;
        if (!ReadRegularFile(file.filePath(), kMaxPlanFileBytes, bytes, &size))
            problem.reason = Text(PlanText::Unreadable, language);
        else if (size > kMaxPlanFileBytes)
            problem.reason = Text(PlanText::TooLarge, language).arg(kMaxPlanFileBytes / 1024);
        else {
            PlanParse parse = ParseChannelPlan(bytes, id, language);
            plan = std::move(parse.plan);
            problem = parse.problem;
        }
        if (plan)
            library.plans.append(*plan);
        else
            library.problems.append(Text(PlanText::FileProblem, language)
                                        .arg(PrintablePath(file.fileName()))
                                        .arg(problem.line)
                                        .arg(problem.reason));
    }
    return library;
}

Frequency StoredPlanFrequency(int64_t hz)
{
    return Frequency::fromHz((hz + kFrequencyStepHz / 2) / kFrequencyStepHz * kFrequencyStepHz);
}

QString PlanModulationsText(const QList<int16_t>& modulations)
{
    QStringList names;
    for (int16_t m : modulations)
        names << ModeName(m);
    return names.join(QLatin1Char(','));
}

QString PlanRoleText(PlanRole role, int language)
{
    switch (role) {
    case PlanRole::Calling:
        return Text(PlanText::RoleCalling, language);
    case PlanRole::Emergency:
        return Text(PlanText::RoleEmergency, language);
    case PlanRole::RepeaterOut:
        return Text(PlanText::RoleRepeaterOut, language);
    case PlanRole::RepeaterIn:
        return Text(PlanText::RoleRepeaterIn, language);
    case PlanRole::None:
        break;
    }
    return {};
}

const PlanChannel* PlanChannelAt(const ChannelPlan& plan, Frequency stored)
{
    for (const PlanChannel& ch : plan.channels)
        if (StoredPlanFrequency(ch.hz) == stored)
            return &ch;
    return nullptr;
}
