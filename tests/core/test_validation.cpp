/*
 * Tests ValidateCurrentForm on fake forms of each kind, with the form made current in the shared
 * application state and every message box recorded by scripted dialogs instead of shown. The
 * fixture builds an empty form for a kind, swaps any coordinate control for one whose verdict the
 * test sets, and fills text fields by index. The cases cover absent kinds or forms, accepted and
 * rejected date and number texts, which failing field is reported, the coordinate check running
 * ahead of the fields, and the per-kind field tables.
 */
#include "core/app_state.h"
#include "core/validation.h"
#include "fake_form.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace mf;
using namespace mf::test;

namespace {

// A coordinate control whose verdict the test sets; it records the check modes asked for.
class VerdictGrid : public FakeGrid {
public:
    // Returned by CheckZB; a test sets it to false to make the coordinate check fail.
    bool verdict = true;
    // Each mode passed to Check_ZB, in call order, so a test can tell which check validation asked
    // for.
    QList<int> modes;
    void Check_ZB(qint16 mode, const QString&) override { modes.append(mode); }
    bool CheckZB() const override { return verdict; }
};

class ValidationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared first so a kind or form left by an earlier test cannot leak in; install routes
        // message boxes to dialogs_ for recording.
        state().reset();
        dialogs_.install();
    }
    void TearDown() override { state().reset(); }

    // A form of the kind with all fields empty, made current.
    FakeForm& form(int kind) {
        // Only kinds that carry a coordinate control get a VerdictGrid; form_ owns it and grid_
        // only borrows it, so grid_ is valid until the next call to form().
        form_ = makeForm(kind);
        if (form_->grid) {
            auto g = std::make_unique<VerdictGrid>();
            grid_ = g.get();
            form_->grid = std::move(g);
        } else {
            // Null for kinds without a coordinate control; tests that touch grid_ use kinds 1, 2
            // and 5.
            grid_ = nullptr;
        }
        // Validation reads the kind from the shared state, so the form and CurrentKind must agree.
        state().CurrentKind = kind;
        return *form_;
    }
    void set(int index, const QString& text) { form_->at(ControlArray::ChTXT, index).text = text; }
    bool validate() { return ValidateCurrentForm(form_.get()); }

    ScriptedDialogs dialogs_;
    std::unique_ptr<FakeForm> form_;
    VerdictGrid* grid_ = nullptr;
};

} // namespace

TEST_F(ValidationTest, NoCurrentKindGivesFalseSilently) {
    form(3);
    for (int kind : {0, 8, -1}) {
        state().CurrentKind = kind;
        EXPECT_FALSE(validate()) << kind;
    }
    // Kind 3 is restored so that the null form alone causes the last false.
    state().CurrentKind = 3;
    EXPECT_FALSE(ValidateCurrentForm(nullptr));
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

TEST_F(ValidationTest, EmptyFormsOfEveryKindPass) {
    for (int kind = 1; kind <= kKindCount; ++kind) {
        form(kind);
        EXPECT_TRUE(validate()) << kind;
    }
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

TEST_F(ValidationTest, DatesOutsideTheAcceptedFormsOrRangeFail) {
    form(3);  // 4 填表时间 is a date field
    // Both range ends, 1900/1/1 and 4000/1/1, are accepted, as are the separators /, - and ., the
    // 年月日 form with or without 日, and a trailing time.
    for (const char* good : {"1900/1/1", "4000/1/1", "2010-3-5", "2010.03.05", "2010年3月5日", "2010年3月5", "2010-3-5 8:30"}) {
        set(4, QString::fromUtf8(good));
        EXPECT_TRUE(validate()) << good;
    }
    EXPECT_TRUE(dialogs_.messages().isEmpty());
    // "1899-12-31" and "4000-1-2" lie one day outside the range, "2010-2-30" and "2010-13-1" are
    // impossible dates, and "10-3-5" has a two-digit year.
    for (const char* bad : {"2010-2-30", "1899-12-31", "4000-1-2", "abc", " ", "10-3-5", "2010-13-1"}) {
        // Cleared for each value so exactly one message is counted per bad text.
        dialogs_.clear();
        set(4, QString::fromUtf8(bad));
        EXPECT_FALSE(validate()) << bad;
        ASSERT_EQ(dialogs_.messages().size(), 1) << bad;
        const ShownMessage m = dialogs_.messages().at(0);
        EXPECT_EQ(m.text, "文本4应填写日期型数据...");
        EXPECT_EQ(m.title, "错误");
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
    }
}

TEST_F(ValidationTest, NumbersAreJudgedByTheFixedGrammar) {
    form(4);  // 7 邮编 is a number field
    // Surrounding spaces, a sign, an exponent and a point with no digits on one side all pass.
    for (const char* good : {"100083", "-1.5", " 3 ", "1e3", ".5", "+2."}) {
        set(7, QString::fromUtf8(good));
        EXPECT_TRUE(validate()) << good;
    }
    EXPECT_TRUE(dialogs_.messages().isEmpty());
    // Letters, Chinese numerals, thousands separators, currency signs, a hex prefix, nan, inf and
    // a lone space all fail.
    for (const char* bad : {"12a", "一二", "1,000", "￥5", "&H10", "nan", "inf", " "}) {
        dialogs_.clear();
        set(7, QString::fromUtf8(bad));
        EXPECT_FALSE(validate()) << bad;
        ASSERT_EQ(dialogs_.messages().size(), 1) << bad;
        EXPECT_EQ(dialogs_.messages().at(0).text, "文本7应填写数值型数据...");
        EXPECT_EQ(dialogs_.messages().at(0).icon, MsgIcon::Exclamation);
    }
}

TEST_F(ValidationTest, ChangeFormChecksDepthsAndAreaButNotTheFeeOrApplicant) {
    form(2);
    set(0, "某某矿业公司");
    set(21, "免缴");  // 采矿权使用费 is not a number field
    set(3, "not checked");
    EXPECT_TRUE(validate());
    // Each field takes the non-number "约300" in turn and is emptied again, so only one field fails
    // at a time.
    const QList<QPair<int, QString>> checked = {{19, "采深上限"}, {20, "采深下限"}, {22, "矿区面积"}};
    for (const auto& [index, name] : checked) {
        dialogs_.clear();
        set(index, "约300");
        EXPECT_FALSE(validate()) << index;
        EXPECT_EQ(dialogs_.lastMessage().text, name + "应填写数值型数据...");
        set(index, "");
    }
}

TEST_F(ValidationTest, TheFirstFailingFieldByIndexIsReported) {
    form(2);
    set(16, "2010-2-30");  // 原有效期止, a date
    set(7, "x");           // 邮编, a number
    set(15, "abc");        // 原有效期起, a date
    // Field 16 was set first, yet the number field 7 is reported, so the order of setting does not
    // matter.
    EXPECT_FALSE(validate());
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_EQ(dialogs_.messages().at(0).text, "邮编应填写数值型数据...");
    dialogs_.clear();
    set(7, "100083");
    // With 7 valid, date field 15 is reported before date field 16.
    EXPECT_FALSE(validate());
    EXPECT_EQ(dialogs_.messages().at(0).text, "原有效期起应填写日期型数据...");
}

TEST_F(ValidationTest, CoordinateVerdictStopsBeforeAnyField) {
    for (int kind : {1, 2, 5}) {
        form(kind);
        set(kind == 2 ? 4 : 3, "not a date");
        grid_->verdict = false;
        dialogs_.clear();
        EXPECT_FALSE(validate()) << kind;
        EXPECT_TRUE(dialogs_.messages().isEmpty()) << kind;
        EXPECT_EQ(grid_->modes, QList<int>{2}) << kind;  // the lenient check before a save
        grid_->verdict = true;
        // With a passing verdict the same bad date is now reported.
        EXPECT_FALSE(validate());
        EXPECT_EQ(dialogs_.messages().size(), 1);
    }
}

TEST_F(ValidationTest, AFailedCheckLeavesTheFormAsItWas) {
    FakeForm& f = form(7);
    set(45, "someday");
    // Zeroed after set() so only text writes made by validation are counted.
    f.setTextCalls = 0;
    EXPECT_FALSE(validate());
    EXPECT_EQ(dialogs_.lastMessage().text, "文本45应填写日期型数据...");
    EXPECT_EQ(f.setTextCalls, 0);
    EXPECT_EQ(f.text(ControlArray::ChTXT, 45), "someday");
}

TEST_F(ValidationTest, EveryKindsTablesAreAscendingAndDisjoint) {
    for (int kind = 1; kind <= kKindCount; ++kind) {
        const auto& dates = validatedDateFields(kind);
        const auto& numbers = validatedNumberFields(kind);
        ASSERT_FALSE(dates.isEmpty()) << kind;
        // The fill-in date is 3 on kinds 1, 5 and 7 and 4 on the others.
        EXPECT_EQ(dates.first().index, (kind == 1 || kind == 5 || kind == 7) ? 3 : 4) << kind;
        QList<int> all;
        for (const auto& f : dates) all.append(f.index);
        for (const auto& f : numbers) {
            EXPECT_FALSE(all.contains(f.index)) << kind << " " << f.index;
        }
        for (int i = 1; i < dates.size(); ++i) EXPECT_LT(dates[i - 1].index, dates[i].index);
        for (int i = 1; i < numbers.size(); ++i) EXPECT_LT(numbers[i - 1].index, numbers[i].index);
    }
    EXPECT_TRUE(validatedDateFields(0).isEmpty());
    EXPECT_TRUE(validatedNumberFields(8).isEmpty());
}
