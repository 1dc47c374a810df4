/*
 * Tests the temporary edit of a mixture component's substance record, from the filled editor
 * through taking the boxes back and writing record 700. Opening the editor fills its boxes from
 * the loaded record, with water renumbered to 700 and numbers shown with the regional decimal
 * separator. Closing takes the box texts back into the record and the number for the next load,
 * while writing stores the record as 700 in the database or, when that file is read-only, in a
 * file of the user's own. A fake window part made through the factory keeps each form shown, holds
 * the boxes the test edits, and counts hides and selections. Scripted message boxes answer and
 * record each message, and the fixture database's original bytes are kept to prove which tests
 * leave the file untouched.
 */
#include "FixtureDb.h"
#include "KWELARdll/model/Smes.h"
#include "KWELARdll/model/SmesOkna.h"
#include "KWELARdll/model/SubstanceEditor.h"
#include "Platform/FileSystem.h"
#include "Platform/Regional.h"
#include "SmesProbe.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using kwelar::EditorForm;
using kwelar::EditorTexts;
using kwelar::ZaznamLatky;
using kwelartest::SmesProbe;

namespace {

// The editor as a window part would hold it: the last form shown stands in its boxes until
// the test edits them.
class FakeEditor : public kwelar::SmesOkna {
public:
    void recreateComponentChoice() override {}
    // Every form is kept so a test can read the caption and tool tips of the last one, and its
    // texts replace the boxes, discarding any edits made since the previous show.
    void showEditor(const EditorForm& form) override {
        forms.push_back(form);
        boxes = form.texts;
    }
    // Returns the boxes as the test left them; before any form is shown this is std::nullopt,
    // which AnEditorNeverFilledChangesNothing relies on.
    std::optional<EditorTexts> editorTexts() const override { return boxes; }
    // Only counted: tests expect 1 after a close or storno that succeeds and 0 wherever the editor
    // must stay open.
    void hideEditor() override { ++hidden; }
    // One entry per refused take-back, naming the box that could not be read.
    void selectEditorBox(const std::string& box) override { selected.push_back(box); }

    std::vector<EditorForm> forms;
    std::vector<std::string> selected;
    std::optional<EditorTexts> boxes;
    int hidden = 0;
};

class SmesOpravyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda keeps a raw pointer to the window part it makes while the mixture owns it, so
        // fake changes whenever another mixture is built and must be restored afterwards.
        kwelar::setSmesOknaFactory([this](kwelar::Smes&) {
            auto w = std::make_unique<FakeEditor>();
            fake = w.get();
            return w;
        });
        // Built after the factory is installed, so its window part is a FakeEditor.
        s = std::make_unique<SmesProbe>();
        kwelartest::FixtureDb db = kwelartest::FixtureDb::sample();
        // At least 400 records; the write test checks the file holds exactly 400 records of 508
        // bytes, so record 700 lies past its end.
        db.minimumRecords(400);
        database = db.write(dir.path());
        // Kept to prove later that closes, refusals and failed writes leave the database byte for
        // byte.
        original = platform::readWholeFile(database);
        kwelartest::pointAt(*s, database);
        // Water at position 1, n-hexane at position 2.
        s->ZapisNslozky(1, 1);
        s->ZapisNslozky(2, 3);
        // Two components loaded means both substances were found in the fixture.
        ASSERT_EQ(s->Inikwl().toInteger(), 2);
    }
    void TearDown() override {
        // The mixture and its window part go before the factory is cleared, so the lambda
        // capturing this never outlives the fixture.
        s.reset();
        kwelar::setSmesOknaFactory(nullptr);
    }

    // Opens the editor on component Ind, as the user would.
    EditorTexts& open(int16_t Ind) {
        // ZmenaDocas shows the form; the returned reference is valid only after a form was shown,
        // and the next open refills it from the record.
        s->ZmenaDocas(Ind);
        return *fake->boxes;
    }

    testsupport::TempDir dir;
    testsupport::ScriptedBoxes boxes;
    std::unique_ptr<SmesProbe> s;
    FakeEditor* fake = nullptr;
    std::string database;
    std::string original;
};

TEST_F(SmesOpravyTest, FillingShowsWaterAs700WithTheRegionalSeparator) {
    // Each pass reopens the editor, so the boxes are refilled with the separator of that pass.
    for (const char sep : {'.', ','}) {
        platform::DecimalSeparatorScope region(sep);
        const EditorTexts& t = open(1);
        const EditorForm& form = fake->forms.back();
        EXPECT_EQ(form.caption, " Dočasná změna dat o látce");
        EXPECT_EQ(t.at("Text1"), "700");
        EXPECT_EQ(t.at("lblVoda"),
                  " Hustotu vody (látky č.1) nelze měnit! Proto tuto látku dočasně přečíslovávám na 700! ");
        EXPECT_EQ(t.at("txtPor"), "1");
        // The name is padded with blanks to 30 characters: 4 letters and 26 blanks.
        EXPECT_EQ(t.at("txtNazev"), "Voda" + std::string(26, ' '));
        EXPECT_EQ(t.at("lblNaz_2"), t.at("txtNazev"));
        EXPECT_EQ(t.at("txtCAS"), "[7732-18-5]");
        EXPECT_EQ(t.at("txtGroup"), "1");
        EXPECT_EQ(t.at("Text2_0"), sep == '.' ? "0.018015" : "0,018015");
        EXPECT_EQ(t.at("Text2_2"), sep == '.' ? "2.2064E+07" : "2,2064E+07");
        // 647.096 K, 22.064 MPa and 55.95 cm3/mol.
        EXPECT_EQ(t.at("lblBod_17"), sep == '.' ? "Tkrit (°C):   373.9" : "Tkrit (°C):   373,9");
        EXPECT_EQ(t.at("lblBod_18"), sep == '.' ? "Pkrit (MPa):   22.064" : "Pkrit (MPa):   22,064");
        EXPECT_EQ(t.at("lblBod_19"), sep == '.' ? "Vkrit (cm3/mol):    55.95" : "Vkrit (cm3/mol):    55,95");
        EXPECT_EQ(form.toolTips.at("Text2_14"), sep == '.' ? "100.0 °C" : "100,0 °C");
        // The melting point 273.15 in single precision lies 6e-6 K below 0 °C.
        EXPECT_EQ(form.toolTips.at("Text2_13"), sep == '.' ? "-0.0 °C" : "-0,0 °C");
        // The Tkrit box in kelvin gets no tool tip.
        EXPECT_EQ(form.toolTips.count("Text2_1"), 0u);
        EXPECT_EQ(form.toolTips.at("txtCAS"), " Při vkládání zadávejte JEN čísla (bez [ ]a -) ");
        EXPECT_EQ(t.at("Text3_4"), "6");
        // The relation type's tool tip is the text Vztah gives for that type.
        EXPECT_EQ(form.toolTips.at("Text3_4"), s->Vztah(6));
        // The upper limit in kelvin is shown whole and its tool tip in °C: 1073 − 273.15 = 799.85,
        // shown as 800.
        EXPECT_EQ(t.at("txtDo_0"), "1073");
        EXPECT_EQ(form.toolTips.at("txtDo_0"), "800 °C");
    }
}

TEST_F(SmesOpravyTest, AnySubstanceButWaterKeepsItsNumberWithALeadingBlank) {
    const EditorTexts& t = open(2);
    // Only water (position 1) is renumbered; other substances keep their number, written with one
    // leading blank.
    EXPECT_EQ(t.at("Text1"), " 3");
    EXPECT_EQ(t.at("lblVoda"), "");
    EXPECT_EQ(t.at("txtPor"), "2");
}

TEST_F(SmesOpravyTest, ASlotWithoutSubstanceGetsABoxAndNoEditor) {
    boxes.answer(platform::answer::Ok);
    // Slot 5 is inside the mixture but empty, so the user gets one message box and no form is
    // shown.
    s->ZmenaDocas(5);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, " 5. složka nebyla ještě načtena!");
    EXPECT_EQ(boxes.boxes()[0].style, 48);
    EXPECT_EQ(boxes.boxes()[0].title, "Dočasná změna");
    EXPECT_TRUE(fake->forms.empty());
    // Positions outside 1 to 20 raise runtime error 9 instead of a box.
    EXPECT_RUNTIME_ERROR(s->ZmenaDocas(0), 9);
    EXPECT_RUNTIME_ERROR(s->ZmenaDocas(21), 9);
    EXPECT_TRUE(fake->forms.empty());
}

using kwelartest::sevenDigits;

TEST_F(SmesOpravyTest, ContinuingWithoutEditsKeepsTheRecordAndRenumbersWater) {
    for (const char sep : {'.', ','}) {
        platform::DecimalSeparatorScope region(sep);
        // Copied before the edit; the loop adjusts it to what the round trip through the boxes
        // should give.
        ZaznamLatky expected = s->slozka(1);
        open(1);
        s->mOprDoc_ZavriOD(1);
        expected.N = 700;
        // The 17 values pass through box texts, so each keeps only what sevenDigits keeps.
        for (int32_t j = 1; j <= 17; ++j)
            expected.B(j) = sevenDigits(expected.B(j));
        // The 11 relations with six coefficients each take the same round trip.
        for (int32_t k = 1; k <= 11; ++k) {
            kwelar::RozvojVztahu& r = expected.Rozvoj(k);
            for (float* a : {&r.A1, &r.A2, &r.A3, &r.A4, &r.A5, &r.A6})
                *a = sevenDigits(*a);
        }
        EXPECT_EQ(s->slozka(1), expected);
        EXPECT_EQ(s->cisloSlozky(1), 700);
        EXPECT_EQ(fake->hidden, 1);
        // Closing changes only memory; nothing is written to the database.
        EXPECT_EQ(platform::readWholeFile(database), original);
        // Reset so the second separator pass again expects exactly one hide.
        fake->hidden = 0;
    }
}

TEST_F(SmesOpravyTest, EditsReachTheRecordAndTheNumberForTheNextLoad) {
    platform::DecimalSeparatorScope region(',');
    EditorTexts& t = open(2);
    // The leading blank is read as in the filled box; the value sets both N and the number of the
    // next load.
    t["Text1"] = " 45";
    t["txtNazev"] = "Ethanol";
    // With the comma separator 1,2 is group 1.2, stored in tenths as 12.
    t["txtGroup"] = "1,2";
    // The brackets and dashes are dropped: 64-17-5 becomes 64175.
    t["txtCAS"] = "[64-17-5]";
    t["Text2_0"] = "0,04607";
    // Box 65 is the sixth coefficient of the eleventh relation: 65 / 6 = 10 gives relation 11,
    // remainder 5 gives A6.
    t["txtRozv_65"] = "2.5E-03";
    // Text3_k holds the type of relation k + 1.
    t["Text3_10"] = "13";
    s->mOprDoc_ZavriOD(2);
    const ZaznamLatky& z = s->slozka(2);
    EXPECT_EQ(z.N, 45);
    EXPECT_EQ(s->cisloSlozky(2), 45);
    // 7 letters padded with 23 blanks to 30 characters.
    EXPECT_EQ(z.Nazev, "Ethanol" + std::string(23, ' '));
    EXPECT_EQ(z.Group, 12);
    EXPECT_EQ(z.CAS, 64175);
    EXPECT_EQ(z.B(1), 0.04607f);
    EXPECT_EQ(z.Rozvoj(11).A6, 2.5e-3f);
    EXPECT_EQ(z.Rozvoj(11).TypVztahu, 13);
    EXPECT_EQ(s->Nslozky(2).toInteger(), 45);
    // The records stay loaded: the edit serves the calculations at once.
    EXPECT_EQ(s->Mvi(2).toDouble(), static_cast<double>(0.04607f));
}

// A mixture property calculated before the edit is calculated anew from the edited record:
// hexane's ideal-gas heat capacity becomes the constant 5.
TEST_F(SmesOpravyTest, AnEditedRecordServesTheNextPropertyCall) {
    const platform::Variant T(300.0);
    platform::VArray r(0, 21);
    r(1) = platform::Variant(0.5);
    r(2) = platform::Variant(0.5);
    // Computed first, so the check below shows the property is not served from the values used
    // before the edit.
    const double before = s->CPGW(T, r).toDouble();
    EditorTexts& t = open(2);
    // Relation 2 is the ideal-gas heat capacity (its A4 box is named so in the refusal messages);
    // type 1 with A1 = 5 and A2 = 0 gives the constant 5.
    t["Text3_1"] = "1";
    t["txtRozv_6"] = "5";
    t["txtRozv_7"] = "0";
    // Takes the boxes back into record 2 without a close.
    s->SejmiDocasne(2);
    const double water = s->FFce(T, 1, 2).toDouble();
    const double after = s->CPGW(T, r).toDouble();
    EXPECT_NE(after, before);
    // Mole fractions 0.5 each: water's term as FFce gives it and hexane's 5, divided by VSM of the
    // same mixture.
    EXPECT_DOUBLE_EQ(after, (0.5 * water + 0.5 * 5.0) / s->VSM(r).toDouble());
}

TEST_F(SmesOpravyTest, StornoHidesAndCopiesNothing) {
    const ZaznamLatky before = s->slozka(1);
    open(1)["txtNazev"] = "Jiná";
    s->mOprDoc_StornoOD();
    EXPECT_EQ(fake->hidden, 1);
    // The name edited in the box never reached the record.
    EXPECT_EQ(s->slozka(1), before);
    EXPECT_EQ(s->cisloSlozky(1), 1);
}

TEST_F(SmesOpravyTest, ThePositionBoxChoosesTheComponentThatTakesTheValues) {
    const ZaznamLatky hexane = s->slozka(2);
    open(2);
    // The editor opened on position 2 but closed into position 1, so position 1 takes hexane's
    // values including its number 3.
    s->mOprDoc_ZavriOD(1);
    EXPECT_EQ(s->slozka(1).Nazev, hexane.Nazev);
    EXPECT_EQ(s->slozka(1).N, 3);
    EXPECT_EQ(s->cisloSlozky(1), 3);
}

TEST_F(SmesOpravyTest, APositionOutsideTheMixtureIsRefusedWithoutCopying) {
    const ZaznamLatky water = s->slozka(1);
    open(1)["txtNazev"] = "Jiná";
    for (const int16_t Ind : {0, 21, -3}) {
        // Two answers per index because both the close and the write report the bad position.
        boxes.answer(platform::answer::Ok).answer(platform::answer::Ok);
        s->mOprDoc_ZavriOD(Ind);
        s->mOprDoc_ZapisOD(Ind);
    }
    // Three indices, two boxes each.
    ASSERT_EQ(boxes.boxes().size(), 6u);
    for (const auto& box : boxes.boxes()) {
        EXPECT_EQ(box.text, "Index složky mimo meze!");
        EXPECT_EQ(box.style, 16);
        EXPECT_EQ(box.title, "KWELAR");
    }
    // A refused position leaves the editor open.
    EXPECT_EQ(fake->hidden, 0);
    EXPECT_EQ(s->slozka(1), water);
    EXPECT_EQ(platform::readWholeFile(database), original);
}

// Each bad box refuses the whole take-back with its message and is selected; the record, the
// number of the next load and the database stay as they were, and the editor stays open.
TEST_F(SmesOpravyTest, ABoxThatCannotBeTakenBackChangesNothingAnywhere) {
    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"txtOd_3", "abc",
         "Nelze přečíst: Platnost (K) - Od – Hustota (kg/m3), Teplotní rozvoje - kapalná fáze 1!\r\nText "
         "\"abc\" "
         "nezačíná číslem."},
        {"txtDo_0", "",
         "Nelze přečíst: Platnost (K) - Do – Viskozita (Pa.s), Teplotní rozvoje - plynná fáze!\r\nPole je "
         "prázdné."},
        {"Text3_7", "7,5",
         "Nelze přečíst: Vztah č. – Výparná molární entalpie (J/mol), Teplotní rozvoje - kapalná fáze "
         "2!\r\nV "
         "textu \"7,5\" je čárka, ale desetinným oddělovačem je tečka."},
        {"txtPresn_0", "99999",
         "Mimo rozsah: Tř.přesnosti – Viskozita (Pa.s), Teplotní rozvoje - plynná fáze!\r\nV textu \"99999\" "
         "není celé číslo od -32768 do 32767."},
        {"Text1", "70000", "Mimo rozsah: Číslo látky!\r\nV textu \"70000\" není číslo látky od 1 do 32767."},
        {"txtCAS", "12345678901",
         "Mimo rozsah: CAS No.!\r\nV textu \"12345678901\" je číslo CAS mimo rozsah."},
        {"txtRozv_0", "1E40",
         "Mimo rozsah: A1 – Viskozita (Pa.s), Teplotní rozvoje - plynná fáze!\r\nČíslo v textu \"1E40\" je "
         "mimo "
         "rozsah."},
        {"txtGroup", "-3300", "Mimo rozsah: Gr.!\r\nV textu \"-3300\" není skupina od -3276.8 do 3276.7."},
        {"txtGroup", "20.55",
         "Nelze přečíst: Gr.!\r\nV textu \"20.55\" není skupina s nejvýše jedním desetinným místem."},
        {"Text1", "", "Nelze přečíst: Číslo látky!\r\nPole je prázdné."},
        {"Text1", "-5", "Nelze přečíst: Číslo látky!\r\nV textu \"-5\" není číslo látky od 1 do 32767."},
        // A whole-number box refuses a fraction, never rounds it.
        {"Text1", "20.5", "Nelze přečíst: Číslo látky!\r\nV textu \"20.5\" není číslo látky od 1 do 32767."},
        {"txtDo_3", "1073.5",
         "Nelze přečíst: Platnost (K) - Do – Hustota (kg/m3), Teplotní rozvoje - kapalná fáze 1!\r\nV textu "
         "\"1073.5\" není celé číslo od -32768 do 32767."},
        {"Text2_1", "abc", "Nelze přečíst: Tkrit (K)!\r\nText \"abc\" nezačíná číslem."},
        {"Text2_1", "12 34",
         "Nelze přečíst: Tkrit (K)!\r\nV textu \"12 34\" stojí za číslem další číslice (skupiny číslic se "
         "oddělují po třech, např. 26 570)."},
        // A zero-width space parts the words of a text as a blank does.
        {"Text2_2", "1.0\u200B5",
         "Nelze přečíst: Pkrit (Pa)!\r\nV textu \"1.0<U+200B>5\" stojí za číslem další číslice (skupiny "
         "číslic se oddělují po třech, např. 26 570)."},
        {"txtRozv_9", "",
         "Nelze přečíst: A4 – Měrná mol.tepel. kapacita (J/mol/K), Teplotní rozvoje - plynná fáze!\r\nPole "
         "je "
         "prázdné."},
    };
    // A dot separator makes "7,5" the comma error and lets "20.55" be read as a group with two
    // decimals.
    platform::DecimalSeparatorScope region('.');
    const ZaznamLatky water = s->slozka(1);
    for (const Case& c : cases) {
        // Reopened for each case, so the boxes come fresh from the unchanged record and only one
        // box is bad; the changed name would show if anything were copied.
        EditorTexts& t = open(1);
        t["txtNazev"] = "Jiná";
        t[c.box] = c.text;
        // Close, write and SejmiDocasne each refuse with the same message, so three answers are
        // queued.
        boxes.answer(platform::answer::Ok).answer(platform::answer::Ok).answer(platform::answer::Ok);
        s->mOprDoc_ZavriOD(1);
        s->mOprDoc_ZapisOD(1);
        s->SejmiDocasne(1);
        ASSERT_EQ(boxes.boxes().size(), 3u) << c.box;
        for (const auto& box : boxes.boxes()) {
            EXPECT_EQ(box.text, c.message) << c.box << " [" << c.text << "]";
            EXPECT_EQ(box.style, 48);
            EXPECT_EQ(box.title, "KWELAR");
        }
        // No box was shown beyond those queued.
        EXPECT_TRUE(boxes->unexpected().empty());
        boxes->clear();
        EXPECT_EQ(fake->hidden, 0);
        // The bad box is selected once by each of the three refusals.
        EXPECT_EQ(fake->selected, std::vector<std::string>(3, c.box));
        fake->selected.clear();
        EXPECT_EQ(s->slozka(1), water);
        EXPECT_EQ(s->cisloSlozky(1), 1);
    }
    EXPECT_EQ(platform::readWholeFile(database), original);
}

TEST_F(SmesOpravyTest, AnEditorNeverFilledChangesNothing) {
    const ZaznamLatky water = s->slozka(1);
    // No form was ever shown, so the boxes are std::nullopt and all three calls leave everything
    // unchanged.
    s->SejmiDocasne(1);
    s->mOprDoc_ZavriOD(1);
    s->mOprDoc_ZapisOD(1);
    EXPECT_EQ(s->slozka(1), water);
    EXPECT_EQ(s->cisloSlozky(1), 1);
    EXPECT_EQ(platform::readWholeFile(database), original);

    // Without a factory the mixture has no window part; taking back and writing still return, and
    // the record of the unloaded slot stays empty.
    kwelar::setSmesOknaFactory(nullptr);
    SmesProbe withoutWindows;
    withoutWindows.SejmiDocasne(1);
    withoutWindows.mOprDoc_ZapisOD(1);
    EXPECT_EQ(withoutWindows.slozka(1).N, 0);
}

// Record 700 lies at bytes 355092 to 355599; the 400 records before it stay byte for byte,
// the records between are empty, and a later write replaces the record.
TEST_F(SmesOpravyTest, WritingRecord700GrowsTheDatabaseAndTouchesNothingElse) {
    ASSERT_EQ(original.size(), 400u * 508u);
    open(2)["txtNazev"] = "Upravený hexan";
    // Writing without closing keeps the editor open; the record is stored as 700 while hexane's
    // number for the next load stays 3.
    s->mOprDoc_ZapisOD(2);
    EXPECT_EQ(fake->hidden, 0);
    EXPECT_EQ(s->slozka(2).N, 700);
    EXPECT_EQ(s->cisloSlozky(2), 3);

    const std::string after = platform::readWholeFile(database);
    // The file grows to exactly 700 records.
    ASSERT_EQ(after.size(), 700u * 508u);
    EXPECT_EQ(after.substr(0, original.size()), original);
    // Records 401 to 699 (299 records) are filled with zero bytes.
    EXPECT_EQ(after.substr(original.size(), 299u * 508u), std::string(299u * 508u, '\0'));
    // Record 700 starts at 699 × 508 = 355092.
    const std::string record = after.substr(355092, 508);
    EXPECT_EQ(ZaznamLatky::decode(platform::Bytes(record.begin(), record.end())), s->slozka(2));

    // A second write replaces the first; a later load of substance 700 reads it.
    open(1)["txtNazev"] = "Upravená voda";
    s->mOprDoc_ZapisOD(1);
    const std::string again = platform::readWholeFile(database);
    ASSERT_EQ(again.size(), 700u * 508u);
    // Everything before record 700, including the first write's gap, is untouched by the second
    // write.
    EXPECT_EQ(again.substr(0, 355092), after.substr(0, 355092));
    SmesProbe reader;
    kwelartest::pointAt(reader, database);
    // A fresh mixture loading substance 700 gets the replaced record, not the first one.
    reader.ZapisNslozky(1, 700);
    ASSERT_EQ(reader.Inikwl().toInteger(), 1);
    EXPECT_EQ(reader.slozka(1), s->slozka(1));
    EXPECT_EQ(reader.Nazev(1), "Upravená voda" + std::string(17, ' '));
    EXPECT_TRUE(boxes.boxes().empty());
}

// A user who may not write the database, as only its administrator may write an installed
// one, keeps record 700 in a file of their own in their data folder, without a box; the
// database stays byte for byte. Every later load of substance 700 by that user reads the
// user's record: a reload of the edited mixture, a new mixture object (as a task load makes)
// and the substance list. Where the database can be written, record 700 goes into it as
// always and a file of the user's left from before is not read. The database file's mode
// decides, so the cases hold when the tests run as root too.
TEST_F(SmesOpravyTest, AUserWhoMayNotWriteTheDatabaseKeepsRecord700OfTheirOwn) {
    testsupport::TempDir user;
    struct Case {
        const char* what;
        bool readOnly;
        std::optional<std::string> dataHome;
        std::string ownFile;
    };
    const Case cases[] = {
        {"read-only database", true, user.file("data"), user.file("data/KWELAR/ZAZNAM700.DRC")},
        {"read-only database, no data home", true, std::nullopt,
         user.file("home/.local/share/KWELAR/ZAZNAM700.DRC")},
        {"writable database", false, user.file("data"), user.file("data/KWELAR/ZAZNAM700.DRC")},
    };
    // A zero record left in the user's file before each case; the writable case must neither read
    // nor change it.
    const std::string leftFromBefore(508, '\0');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The user's folder is emptied so each case starts from only the file left from before.
        std::filesystem::remove_all(user.path());
        std::filesystem::create_directory(user.path());
        user.write(c.ownFile.substr(user.path().size() + 1), leftFromBefore);
        // std::nullopt unsets the variable, so the user's file then goes under HOME/.local/share
        // as the second case expects.
        testsupport::EnvironmentVariable dataHome("XDG_DATA_HOME", c.dataHome);
        testsupport::EnvironmentVariable home("HOME", user.file("home"));
        // The database is restored to the original bytes at the same path before each case.
        const std::string fresh = dir.write("KWELAR.DRC", original);
        ASSERT_EQ(fresh, database);
        std::optional<testsupport::ReadOnly> readOnly;
        // Only the read-only cases lock the database file; the lock ends with the loop pass.
        if (c.readOnly) readOnly.emplace(database);

        open(1)["txtNazev"] = "Upravená voda";
        s->mOprDoc_ZapisOD(1);
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text;
        const ZaznamLatky edited = s->slozka(1);
        ASSERT_EQ(edited.N, 700);
        ASSERT_EQ(s->cisloSlozky(1), 700);
        const std::string own = platform::readWholeFile(c.ownFile);
        const std::string inDatabase = platform::readWholeFile(database);
        if (c.readOnly) {
            EXPECT_EQ(inDatabase, original);
            ASSERT_EQ(own.size(), 508u);
            EXPECT_EQ(ZaznamLatky::decode(platform::Bytes(own.begin(), own.end())), edited);
        } else {
            EXPECT_EQ(own, leftFromBefore);
            ASSERT_EQ(inDatabase.size(), 700u * 508u);
            EXPECT_EQ(inDatabase.substr(0, original.size()), original);
        }

        // Reloading 700 into the edited mixture reads the written record back.
        s->ZapisNslozky(1, 700);
        ASSERT_EQ(s->Inikwl().toInteger(), 2);
        EXPECT_EQ(s->slozka(1), edited);
        // Building reader calls the factory, which replaces fake; the pointer is restored once
        // reader is gone.
        FakeEditor* const editor = fake;
        {
            SmesProbe reader;
            kwelartest::pointAt(reader, database);
            reader.ZapisNslozky(1, 700);
            ASSERT_EQ(reader.Inikwl().toInteger(), 1);
            EXPECT_EQ(reader.slozka(1), edited);
            // The substance list is rebuilt from the same sources as a load, so it must show the
            // edited name under number 700.
            reader.AkSeznam();
            bool listed = false;
            for (int32_t i = 1; i <= reader.PocLatek(); ++i)
                listed = listed || reader.SeznamLatek(i).rfind("700  Upravená voda", 0) == 0;
            EXPECT_TRUE(listed);
        }
        fake = editor; // the reader's editor went with it
        EXPECT_TRUE(boxes.boxes().empty());
    }
}

// A data folder that cannot be made: the write is reported as any failed write, the
// database stays as it was and the edit stays in memory.
TEST_F(SmesOpravyTest, AUsersRecord700ThatCannotBeWrittenIsReported) {
    testsupport::TempDir user;
    // XDG_DATA_HOME names a plain file, so the data folder cannot be made and the write fails with
    // error 76.
    testsupport::EnvironmentVariable dataHome("XDG_DATA_HOME", user.write("data", "a file, no folder"));
    testsupport::ReadOnly readOnly(database);
    open(1)["txtNazev"] = "Upravená voda";
    boxes.answer(platform::answer::Ok);
    s->mOprDoc_ZapisOD(1);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Chyba při zápisu č.  76 : Path not found");
    EXPECT_EQ(boxes.boxes()[0].style, 48);
    EXPECT_EQ(platform::readWholeFile(database), original);
    // The edit stays in memory though nothing was written.
    EXPECT_EQ(s->Nazev(1), "Upravená voda" + std::string(17, ' '));
    EXPECT_EQ(fake->hidden, 0);
}

TEST_F(SmesOpravyTest, AMissingDatabaseIsReportedAndNeverCreated) {
    struct Case {
        std::string path;
        const char* message;
    };
    // A missing file and an empty path give error 53, a missing folder error 76.
    const Case cases[] = {
        {dir.file("jinde.drc"), "Chyba při zápisu č.  53 : File not found"},
        {dir.file("chybi/KWELAR.DRC"), "Chyba při zápisu č.  76 : Path not found"},
        {"", "Chyba při zápisu č.  53 : File not found"},
    };
    for (const Case& c : cases) {
        kwelartest::pointAt(*s, c.path);
        open(1)["txtNazev"] = "Upravená voda";
        boxes.answer(platform::answer::Ok);
        s->mOprDoc_ZapisOD(1);
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, c.message);
        EXPECT_EQ(boxes.boxes()[0].style, 48);
        EXPECT_EQ(boxes.boxes()[0].title, "KWELAR");
        EXPECT_TRUE(boxes->unexpected().empty());
        boxes->clear();
        // Whatever the error, the write never creates the file; the empty path has no file to
        // check.
        if (!c.path.empty()) {
            EXPECT_FALSE(std::filesystem::exists(c.path));
        }
        // The values reached memory before the write failed; the editor stays.
        EXPECT_EQ(s->slozka(1).N, 700);
        EXPECT_EQ(s->Nazev(1), "Upravená voda" + std::string(17, ' '));
        EXPECT_EQ(fake->hidden, 0);
    }
}

} // namespace
