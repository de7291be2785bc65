/*
 * Widget-free rules behind the editor's dependent fields. Region codes are checked as six digits
 * before any dictionary lookup, and the main-mineral text is reduced to a code or searched by
 * name. An area text yields a half-unit usage fee, and held area figures are compared with
 * computed ones to build a replacement question. The rest place the pop-up pickers in twips
 * relative to the control they open from. No function keeps state; callers pass the texts and, for
 * regions, the dictionary.
 */
#include "forms/field_rules.h"

#include "core/app_state.h"
#include "platform/vb.h"

namespace mf {

// Any length other than six, or any character outside ASCII 0-9 (full-width digits included),
// returns the empty text before the dictionary is reached.
QString regionNameForField(const QString& text, const Dictionary& dict) {
    if (text.size() != 6) return {};
    for (QChar c : text)
        if (c < u'0' || c > u'9') return {};
    return dict.GetRegionFullName(text);
}

std::optional<QString> chosenMineralCode(const QString& comboText) {
    // Only the length of the reformatted number decides; the code is not checked against the
    // dictionary here, unlike isMineralItem in validation.
    const QString code = vb::formatGeneral(vb::val(comboText));
    if (code.size() != 5) return std::nullopt;
    return code;
}

// Takes five characters without checking them: a shorter text gives itself whole, and a text that
// does not start with a code still gives its first five characters.
QString mineralCodeOf(const QString& comboText) { return comboText.left(5); }

bool qualifiesForMineralSearch(const QString& text) {
    // Both tests are needed, since a blank text also has the value zero and must start no search.
    return vb::val(text) == 0 && !vb::trim(text).isEmpty();
}

namespace {
// 黏 is the standard character of 黏土 since 2013; the mineral names keep the older 粘 of
// the classification. Both spellings must find the same clays.
QString foldClaySpelling(QString s) { return s.replace(QChar(0x9ECF), QChar(0x7C98)); }   // 黏 -> 粘
} // namespace

QStringList mineralMatches(const QString& text, const QList<MineralRow>& minerals) {
    // The typed text is folded once and each name per row, so either spelling typed finds names
    // written with either spelling.
    const QString typed = foldClaySpelling(text);
    QStringList out;
    for (const MineralRow& m : minerals)
        if (foldClaySpelling(m.Name).contains(typed, Qt::CaseSensitive))
            out << QString::number(m.Code) + QLatin1Char(' ') + m.Name;
    return out;
}

QString formatHalf(double x) {
    // One decimal is fixed and a trailing ".0" dropped: 2 gives "2.0" then "2". A negative value
    // that rounds to zero gives "-0" after the chop, which is mapped to "0".
    QString s = vb::formatFixed(x, 1);
    if (s.endsWith(QLatin1String(".0"))) s.chop(2);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString usageFeeText(const QString& areaText) { return formatHalf(RoundUpToHalf(vb::val(areaText))); }

QString elevationText(float elevation) { return vb::formatGeneralSingle(elevation); }

namespace {

bool sameNumber(const QString& held, const QString& figure) {
    // Equal trimmed texts match even when they are not numbers; otherwise the held text must be
    // numeric with the same value, so "2.50" matches "2.5".
    return vb::trim(held) == vb::trim(figure) || (vb::isNumeric(held) && vb::val(held) == vb::val(figure));
}

} // namespace

bool isFeeOfArea(const QString& fee, const QString& area) {
    // A blank area short-circuits to false, so no fee is ever tied to an empty area, even though
    // that area's fee text would be "0".
    return !vb::trim(area).isEmpty() && sameNumber(fee, usageFeeText(area));
}

QString replaceFiguresQuestion(const AreaFigures& held, const AreaFigures& computed) {
    QStringList parts;
    // Each differing figure adds one clause: "未填写" for a blank held text, otherwise the held value
    // with its unit, then the computed value with the same unit.
    auto compare = [&parts](const char* name, const QString& was, const QString& is, const char* unit, bool same) {
        if (same) return;
        const QString u = QString::fromUtf8(unit);
        const QString w = vb::trim(was);
        parts << QString::fromUtf8(name) + (w.isEmpty() ? QStringLiteral("未填写") : QStringLiteral("为") + w + u) +
                     QStringLiteral("，按当前拐点计算应为") + vb::trim(is) + u;
    };
    // Areas compare as three-decimal fixed texts, so 1.2344 and 1.2341 count as equal; a held area
    // that is not numeric always differs.
    const auto area3 = [](const QString& a) { return vb::formatFixed(vb::val(a), 3); };
    compare("矿区面积", held.area, computed.area, "平方公里",
            vb::isNumeric(held.area) && area3(held.area) == area3(computed.area));
    compare("采深上限", held.upper, computed.upper, "米", sameNumber(held.upper, computed.upper));
    compare("采深下限", held.lower, computed.lower, "米", sameNumber(held.lower, computed.lower));
    if (held.fee && computed.fee)
        compare("采矿权使用费", *held.fee, *computed.fee, "千元/年", sameNumber(*held.fee, *computed.fee));
    if (parts.isEmpty()) return {};
    return QStringLiteral("矿区范围拐点已修改：") + parts.join(QStringLiteral("；")) +
           QStringLiteral("，是否替换为计算结果？");
}

QString staleAreaNote(const QString& area) {
    return QStringLiteral("矿区范围拐点已修改，按当前拐点无法计算矿区面积，所示矿区面积") + vb::trim(area) +
           QStringLiteral("平方公里是按修改前的拐点计算的。");
}

TwipsRect regionTreeRect(const TwipsRect& label, const TwipsRect& button, bool opensUp) {
    TwipsRect r;
    r.left = label.left;
    r.width = Twips(std::max(button.left.value - label.left.value, kTwipsPerPixel));
    r.height = kRegionTreeHeight;
    // Example: a button at top 2000 and 300 high gives top 2320 when dropping down; opening up it
    // gives 2000 - 3400, clamped to 0.
    r.top = opensUp ? Twips(std::max(button.top.value - kRegionTreeHeight.value, 0))
                    : button.top + button.height + Twips(20);
    return r;
}

TwipsRect mineralTreeRect(const TwipsRect& combo) {
    return TwipsRect{combo.left, combo.top + combo.height, Twips(2500), Twips(2500)};
}

TwipsRect mineralListRect(const TwipsRect& combo) {
    return TwipsRect{combo.left, combo.top + combo.height, Twips(2500), Twips(2000)};
}

TwipsRect reserveListRect(const TwipsRect& button, Twips listWidth, Twips listHeight) {
    // Example: a button at left 3000 and 300 wide with a list 2000 wide gives left 1350, so the
    // list's right edge is at 3350, 50 past the button's 3300.
    return TwipsRect{button.left + button.width - listWidth + Twips(50), button.top + button.height,
                     listWidth, listHeight};
}

} // namespace mf
