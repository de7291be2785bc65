/*
 * Compares the fields a form carries with the field map of its kind and acts on the differences.
 * carriedFields builds the carried list from the form's ChTXT, ChMEMO and ChCBO controls plus the
 * special fields of the kind. fieldsWithoutForm and fieldsWithoutKey split the differences, and
 * fieldMismatchLines turns them into dictionary messages. On reading, setAsideFormlessValues drops
 * values the form cannot take and records their keys for formlessKeysText. On saving,
 * fieldsWithoutKeyNotice and confirmLeavingOutFields warn about values that cannot be written.
 */
#include "core/field_match.h"

#include "core/dictionary.h"
#include "core/exchange_xml.h"
#include "core/field_access.h"
#include "core/text_submission.h"
#include "platform/dialogs.h"

#include <algorithm>

namespace mf {

namespace {

const QString kWithoutKey = QStringLiteral("当前数据词典中没有以下字段的键，保存时不能写入文件：");

// Kinds 1, 2 and 5 carry the together check box and the boundary as fields of their own.
bool miningArea(int kind) { return kind == 1 || kind == 2 || kind == 5; }

// Names as dictionary messages list them.
QString quotedNames(const QStringList& names) {
    QStringList out;
    for (const QString& name : names)
        out << quotedName(name);
    return out.join(QStringLiteral("、"));
}

// Empty items are skipped, so a control without a field name is never listed.
void addOnce(QStringList* list, const QString& item) {
    if (!item.isEmpty() && !list->contains(item))
        list->append(item);
}

} // namespace

// Each field appears once, in data order, followed by the special fields of the kind: together,
// then change type for kind 2, then boundary.
QStringList carriedFields(int kind, const QStringList& dataFields) {
    QStringList out;
    for (const QString& field : dataFields)
        addOnce(&out, field);
    if (miningArea(kind))
        addOnce(&out, kTogetherField);
    if (kind == 2)
        addOnce(&out, kChangeTypeField);
    if (miningArea(kind))
        addOnce(&out, kBoundaryField);
    return out;
}

QStringList carriedFields(const FormAccess& form) {
    QStringList data;
    for (ControlArray array : {ControlArray::ChTXT, ControlArray::ChMEMO, ControlArray::ChCBO})
        for (int i : form.indexes(array))
            data.append(form.fieldName(array, i));
    return carriedFields(form.kind(), data);
}

// Map fields the form does not carry, once each; pairs without a field name are left out by
// addOnce.
QStringList fieldsWithoutForm(const KindFieldMap& map, const QStringList& carried) {
    QStringList out;
    for (const FieldPair& p : map.Pairs)
        if (!carried.contains(p.FieldName))
            addOnce(&out, p.FieldName);
    return out;
}

// The carried list is already free of repeats, so this needs no addOnce.
QStringList fieldsWithoutKey(const KindFieldMap& map, const QStringList& carried) {
    QStringList out;
    for (const QString& field : carried)
        if (!map.byFieldName(field))
            out.append(field);
    return out;
}

QStringList fieldMismatchLines(int kind, const KindFieldMap& map, const QStringList& carried) {
    const QString title = kindInDictionary(kind);
    // With no pairs at all, one line replaces every per-field line, since nothing of the kind can
    // be read or saved.
    if (map.count() == 0)
        return {QStringLiteral("词典：数据词典中没有%1申请的字段，该类申请不能读入或保存").arg(title)};
    QStringList lines;
    QStringList withoutForm = fieldsWithoutForm(map, carried), withoutKey = fieldsWithoutKey(map, carried);
    // A field of each that differs only where it cannot be seen: named as the pair it looks like.
    for (qsizetype i = 0; i < withoutKey.size();) {
        // For example, "申请人 " without a key and "申请人" without a form control look alike once
        // blanks are dropped. They become one line and leave both lists.
        const QString alike = nameLookAlike(withoutKey[i]);
        const auto other = std::find_if(withoutForm.begin(), withoutForm.end(),
                                        [&](const QString& f) { return nameLookAlike(f) == alike; });
        if (other == withoutForm.end()) {
            // The index moves on only when nothing matched; a removal shifts the next item into
            // position i.
            ++i;
            continue;
        }
        lines << QStringLiteral("词典：%1申请的字段%2在数据词典中写作%3，只差空白或括号的全角半角，不是同一字段：它的值不读入，也不能保存")
                     .arg(title, quotedName(withoutKey[i]), quotedName(*other));
        withoutForm.erase(other);
        withoutKey.removeAt(i);
    }
    if (!withoutForm.isEmpty())
        lines << QStringLiteral("词典：%1申请的表单中没有以下字段，文件中它们的值不读入：%2").arg(title, quotedNames(withoutForm));
    if (!withoutKey.isEmpty())
        lines << QStringLiteral("词典：%1申请的以下字段在数据词典中没有键，不能保存：%2").arg(title, quotedNames(withoutKey));
    return lines;
}

// A field counts as formless when the form does not carry it. Its key is recorded only if the map
// knows the field and the file gave it a value, and it no longer counts as repeated.
void setAsideFormlessValues(FormValues* values, const KindFieldMap& map, const QStringList& carried) {
    auto formless = [&](const QString& field, bool held) {
        if (carried.contains(field))
            return false;
        if (const FieldPair* pair = map.byFieldName(field); pair && held)
            addOnce(&values->formlessKeys, pair->Value);
        values->repeatedFields.removeAll(field);
        return true;
    };
    values->fields.removeIf([&](const FieldValue& f) { return formless(f.fieldName, !f.value.isEmpty()); });
    // A special value the form cannot show is reset, so loading leaves that control alone.
    if (values->checkTogether && formless(kTogetherField, true))
        values->checkTogether.reset();
    if (values->changeTypes && formless(kChangeTypeField, true))
        values->changeTypes.reset();
    if (values->boundary && formless(kBoundaryField, true))
        values->boundary.reset();
}

QString formlessKeysText(const QStringList& keys, const KindFieldMap& map, const QString& what) {
    if (keys.isEmpty())
        return {};
    QStringList named;
    for (const QString& key : keys) {
        const FieldPair* pair = map.byValue(key);
        // The field is shown in full-width brackets after its key: the quoted name, or "没有字段名" for
        // a pair without one. A key the map does not know gets nothing after it.
        const QString field = pair && pair->FieldName.isEmpty() ? QStringLiteral("没有字段名") : pair ? quotedName(pair->FieldName) : QString();
        named << quotedName(key) + (pair ? u'（' + field + u'）' : QString());
    }
    return QStringLiteral("文件中以下键所属的字段不在当前表单上，") + what + named.join(QStringLiteral("、"));
}

QString fieldsWithoutKeyNotice(const FormAccess& form) {
    const KindFieldMap& map = dictionary().textKeyMap(form.kind());
    // A kind without any pairs cannot be saved at all, so the notice says that instead of listing
    // fields.
    if (map.count() == 0)
        return kindWithoutFields(form.kind()) + QStringLiteral("，不能保存");
    const QStringList fields = fieldsWithoutKey(map, carriedFields(form));
    return fields.isEmpty() ? QString() : kWithoutKey + quotedNames(fields);
}

// Only fields holding a value count, so empty fields without a key never prompt. No means the save
// must stop.
bool confirmLeavingOutFields(FormAccess& form) {
    const FormValues values = collectFormValues(form);
    const KindFieldMap& map = dictionary().textKeyMap(values.kind);
    QStringList fields;
    auto note = [&](const QString& field, bool held) {
        if (held && !map.byFieldName(field))
            addOnce(&fields, field);
    };
    for (const FieldValue& f : values.fields)
        note(f.fieldName, !f.value.isEmpty());
    // The special fields lose nothing when they hold what reading assumes without them.
    note(kTogetherField, miningArea(values.kind) && values.checkTogether.value_or(false));
    note(kChangeTypeField, values.kind == 2 && values.changeTypes.value_or(QString()).contains(u'1'));
    // A boundary of two lines or fewer is treated as holding nothing to lose.
    note(kBoundaryField, miningArea(values.kind) && coordinateBlockLines(values.boundary.value_or(QString())).size() > 2);
    return fields.isEmpty() ||
           dialogs().askYesNoDefaultNo(kWithoutKey + quotedNames(fields) + QStringLiteral("\n是否仍然保存?"));
}

} // namespace mf
