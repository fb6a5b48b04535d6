// The print form end to end: PDFs read back with poppler's tools, printing into a file through the
// printer path, the preview and dialogs scripted, errors shown in the form's language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "platform/image/Bitmap.h"
#include "platform/report/ReportComponents.h"
#include "platform/report/ReportPreview.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DBClient.h"
#include "platform/vcl/ImageControl.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/RzLabel.h"
#include "platform/vcl/RzNumericEdit.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "services/Tformpdfsuccessfullycreated.h"
#include "services/Tformprintimage.h"
#include "tests/services/print/PdfTools.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::TTempDir;

// A picture of one colour, so that the page raster shows where it went.
std::unique_ptr<TBitmap> Picture(int width, int height, TColor color = clBlue) {
  auto bitmap = std::make_unique<TBitmap>(width, height);
  bitmap->Fill(color);
  return bitmap;
}

UnicodeString Lines(int count, const wchar_t* prefix = L"Comment line ") {
  UnicodeString text;
  for (int i = 1; i <= count; ++i) text += (i > 1 ? L"\r\n" : L"") + UnicodeString(prefix) + IntToStr(i);
  return text;
}

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  // Searching again from at + 1 also counts overlapping matches, so "aaa" holds "aa" twice.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Gives each test a temporary folder, scripted dialogs and a fixed test clock, so that printed
// times and dialog answers are the same on every run.
class PrintFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The fixed clock makes the footers print the exact time that the English and French tests
    // look for.
    SetTestClock(EncodeDate(2026, 3, 4) + EncodeTime(9, 5, 0, 0));
    // The viewer the confirmation starts records what it was asked to open.
    FRecorder = FTemp / "opened.txt";
    const std::filesystem::path script = FTemp / "open.sh";
    // The script appends its first argument as one line to the recorder. Each opening therefore
    // leaves one line, and no opening leaves no file.
    testsupport::WriteFileBytes(script, "#!/bin/sh\necho \"$1\" >> '" + FRecorder.string() + "'\n");
    // owner_all includes the execute bit; without it the command could not be started.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // The last argument 1 overwrites any existing value, so the recording script is started
    // instead of a real viewer.
    setenv("QUORVEL_OPEN_COMMAND", script.c_str(), 1);
  }
  void TearDown() override {
    // Puts the real clock back and removes the variable, so that later tests see neither.
    SetTestClock(std::nullopt);
    unsetenv("QUORVEL_OPEN_COMMAND");
  }

  // Runs the form modally; script acts on each modal form by its name.
  TModalResult RunModal(vx::TFormPrintImage& form, std::function<void(TCustomForm&)> script) {
    // Every form shown modally reaches the script, the print form's own run first, so the script
    // must tell the forms apart.
    FDialogs->OnModal = std::move(script);
    return form.ShowModal();
  }

  TTempDir FTemp;
  TScriptedDialogsScope FDialogs;
  std::filesystem::path FRecorder;
};

TEST_F(PrintFormTest, EnglishPortraitPdfWithCommentsOverTwoPages) {
  auto picture = Picture(1000, 1000);
  vx::TFormPrintImage form(nullptr, vx::lgEnglish);
  // An accented title checks that non-ASCII text reaches the PDF intact.
  form.SetImageOfScreenshot(*picture, L"Coverage \u00e9t\u00e9");
  form.SetImageDescription(L"A description of seventy-five characters, kept whole: 123456789012345678");
  form.RzRichEditComments->SetText(Lines(60));
  // A square image lays out in portrait, item 0, with 21 comment lines under its 7.2-inch image.
  EXPECT_EQ(0, form.RzRadioGroupOrientation->ItemIndex());
  EXPECT_EQ(21, form.CommentLines());

  const std::filesystem::path pdf = FTemp / "report.pdf";
  // The save dialog answers with the queued names in order, one per request.
  FDialogs->FileNames.push_back(UnicodeString::FromUtf8(pdf.string()));
  std::vector<UnicodeString> modal;
  const TModalResult result = RunModal(form, [&](TCustomForm& shown) {
    modal.push_back(shown.Name());
    // The click runs inside the print form's modal run, and the confirmation then appears as a
    // second, nested modal form.
    if (shown.Name() == L"FormPrintImage") form.RzBitBtnSaveasPDF->Click();
    if (shown.Name() == L"FormPdfSuccessfullyCreated") dynamic_cast<vx::TFormPdfSuccessfullyCreated&>(shown).ButtonOk->Click();
  });
  EXPECT_EQ(mrOk, result) << "a PDF made is a success";
  EXPECT_EQ((std::vector<UnicodeString>{L"FormPrintImage", L"FormPdfSuccessfullyCreated"}), modal);
  ASSERT_EQ(TShownDialog::FileDialog, FDialogs->Shown.at(0).Kind);
  EXPECT_EQ(L"PDF File|*.pdf", FDialogs->Shown[0].File.Filter);

  // 60 lines on a square portrait page: 21 fit under the image and the other 39 go to page 2.
  EXPECT_EQ(2, pdftools::Pages(pdf));
  // 612 x 792 points is 8.5 x 11 inches at 72 points per inch.
  EXPECT_EQ("612 x 792 pts", pdftools::PageSize(pdf));
  const std::string text = pdftools::Text(pdf);
  EXPECT_NE(std::string::npos, text.find("Coverage \u00e9t\u00e9")) << text;
  EXPECT_NE(std::string::npos, text.find("kept whole: 123456789012345678")) << "75 characters, not 50";
  EXPECT_NE(std::string::npos, text.find("Comments:"));
  EXPECT_NE(std::string::npos, text.find("Comments (Continued):"));
  // The text reader makes one blank of the two after "of": the page texts themselves are checked
  // where the report is laid out.
  EXPECT_TRUE(std::regex_search(text, std::regex("Page 1 of +2")));
  EXPECT_TRUE(std::regex_search(text, std::regex("Page 2 of +2")));
  // The footer shows the fixed clock's time in the English format.
  EXPECT_NE(std::string::npos, text.find("2026-03-04 - 9:05"));
  size_t last = 0;
  for (int i = 1; i <= 60; ++i) {
    const size_t at = text.find("Comment line " + std::to_string(i) + "\n");
    ASSERT_NE(std::string::npos, at) << i;
    EXPECT_GT(at, last) << "line " << i << " out of order";
    last = at;
  }
  // The first page holds the lines under the image; the rest continue on page 2.
  const size_t pageBreak = text.find('\f');
  EXPECT_LT(text.find("Comment line 20\n"), pageBreak);
  EXPECT_GT(text.find("Comment line 60\n"), pageBreak);

  // pdffonts prints yes/no columns for embedded, subset and Unicode, so each font row must have at
  // least one of them set.
  for (const std::string& font : pdftools::Fonts(pdf)) EXPECT_NE(std::string::npos, font.find(" yes ")) << font;

  // The image: blue inside its 7.2-inch square centred across the page from 0.4 inch down, white around.
  const pdftools::TRaster page1 = pdftools::Raster(pdf, 1, 50);
  // At 50 dpi the 8.5-inch page is 425 pixels wide.
  ASSERT_EQ(425, page1.Width);
  // left = (8.5 - 7.2) / 2 * 50 = 32.5, truncated to 32; top = 0.4 * 50 = 20; side = 7.2 * 50 =
  // 360 pixels.
  const int left = static_cast<int>((8.5 - 7.2) / 2 * 50), top = static_cast<int>(0.4 * 50), side = 360;
  // Blue means red and green under 0x40 and blue over 0xC0, so a colour the rasteriser rounds
  // slightly away from 0x0000FF still passes.
  auto blue = [](unsigned rgb) { return (rgb >> 16) < 0x40 && ((rgb >> 8) & 0xFF) < 0x40 && (rgb & 0xFF) > 0xC0; };
  // Samples are taken 5 pixels inside two opposite corners, away from edge pixels that may blend
  // into the white.
  EXPECT_TRUE(blue(page1.Pixel(left + 5, top + 5))) << std::hex << page1.Pixel(left + 5, top + 5);
  EXPECT_TRUE(blue(page1.Pixel(left + side - 5, top + side - 5))) << std::hex << page1.Pixel(left + side - 5, top + side - 5);
  // 4 pixels beyond the left and right edges, at mid-height, the page must be pure white.
  EXPECT_EQ(0xFFFFFFu, page1.Pixel(left - 4, top + side / 2));
  EXPECT_EQ(0xFFFFFFu, page1.Pixel(left + side + 4, top + side / 2));
  const pdftools::TRaster page2 = pdftools::Raster(pdf, 2, 50);
  // (212, 200) is mid-width and 4 inches down page 2, where a repeated image would be.
  EXPECT_EQ(0xFFFFFFu, page2.Pixel(212, 200)) << "the image prints once";

  // The confirmation opened the new file; the datasets are empty again.
  EXPECT_EQ(pdf.string() + "\n", testsupport::ReadFileBytes(FRecorder));
  EXPECT_EQ(0, form.ClientDataSetReport->RecordCount());
  EXPECT_EQ(0, form.ClientDataSetComments->RecordCount());
}

TEST_F(PrintFormTest, FrenchLandscapePdf) {
  auto picture = Picture(1600, 1000, clRed);
  vx::TFormPrintImage form(nullptr, vx::lgFrench);
  EXPECT_EQ(L"Impression", form.Caption());
  EXPECT_EQ(L"Paysage", form.RzRadioGroupOrientation->Items()->Get(1));
  EXPECT_EQ(L"Description de l'image", form.RzLabelImageDescription->Caption());
  EXPECT_EQ(L"G\u00e9n\u00e9rer un fichier PDF", form.RzBitBtnSaveasPDF->Caption());
  EXPECT_EQ(L"Le text en rouge sera imprim\u00e9 sur une ou plusieurs autres pages", form.LabelWarning->Caption());
  EXPECT_EQ(148, form.RzBitBtnSaveasPDF->Width());
  form.SetImageOfScreenshot(*picture, L"Carte");
  form.RzRichEditComments->SetText(L"Premi\u00e8re ligne\r\nDeuxi\u00e8me ligne");
  // A 1600 x 1000 image, ratio 1.6, selects landscape, item 1.
  EXPECT_EQ(1, form.RzRadioGroupOrientation->ItemIndex());
  // Width fills the 8.6-inch landscape box, and height is 8.6 / 1.6 = 5.375, which fits under 5.5.
  EXPECT_NEAR(8.6f, form.ImageWidthInches(), 1e-5);
  EXPECT_NEAR(5.375f, form.ImageHeightInches(), 1e-5);
  EXPECT_EQ(17, form.CommentLines());
  EXPECT_EQ(L"ReportFrench.PageFrLandscape", form.GetReportPage());

  const std::filesystem::path pdf = FTemp / "carte.pdf";
  FDialogs->FileNames.push_back(UnicodeString::FromUtf8(pdf.string()));
  RunModal(form, [&](TCustomForm& shown) {
    if (shown.Name() == L"FormPrintImage") form.RzBitBtnSaveasPDF->Click();
    if (auto* confirmation = dynamic_cast<vx::TFormPdfSuccessfullyCreated*>(&shown)) {
      EXPECT_EQ(L"Fichier PDF cr\u00e9\u00e9 avec succ\u00e8s", confirmation->Caption());
      EXPECT_EQ(UnicodeString::FromUtf8(pdf.string()), confirmation->LabelPdfFileName->Hint());
      // With the box unchecked no viewer starts, which the missing recorder file confirms at the
      // end.
      confirmation->CheckBoxDisplayPdf->SetChecked(false);
      confirmation->ButtonOk->Click();
    }
  });
  EXPECT_EQ(1, pdftools::Pages(pdf));
  // Landscape swaps the sides of the same page to 792 x 612 points.
  EXPECT_EQ("792 x 612 pts", pdftools::PageSize(pdf));
  const std::string text = pdftools::Text(pdf);
  EXPECT_NE(std::string::npos, text.find("Commentaires:"));
  EXPECT_TRUE(std::regex_search(text, std::regex("Page 1 de +1")));
  // The French footer writes the time as 9h05.
  EXPECT_NE(std::string::npos, text.find("9h05"));
  EXPECT_NE(std::string::npos, text.find("Premi\u00e8re ligne"));
  EXPECT_FALSE(std::filesystem::exists(FRecorder)) << "the box was unchecked";
}

TEST_F(PrintFormTest, UnwritablePdfThenAGoodOneWithoutDoubledComments) {
  auto picture = Picture(800, 600);
  vx::TFormPrintImage form(nullptr, vx::lgEnglish);
  form.SetImageOfScreenshot(*picture, L"Plan");
  form.RzRichEditComments->SetText(L"Only once");
  // A plain file named "file" makes file/report.pdf impossible to create, because a path cannot
  // pass through a file.
  testsupport::WriteFileBytes(FTemp / "file", "not a folder");
  const std::filesystem::path bad = FTemp / "file" / "report.pdf";
  const std::filesystem::path good = FTemp / "report.pdf";
  // The first save is given the bad path and the second the good one.
  FDialogs->FileNames = {UnicodeString::FromUtf8(bad.string()), UnicodeString::FromUtf8(good.string())};
  int clicks = 0;
  RunModal(form, [&](TCustomForm& shown) {
    if (shown.Name() == L"FormPrintImage") {
      form.RzBitBtnSaveasPDF->Click();
      EXPECT_EQ(mrNone, form.ModalResult()) << "the form stays open after an error";
      EXPECT_EQ(L"Only once", form.RzRichEditComments->Text()) << "and keeps its texts";
      // The script reaches the print form only once; the second click, inside that same call, is
      // the save that succeeds.
      ++clicks;
      form.RzBitBtnSaveasPDF->Click();
    }
    if (auto* confirmation = dynamic_cast<vx::TFormPdfSuccessfullyCreated*>(&shown)) confirmation->ButtonOk->Click();
  });
  EXPECT_EQ(1, clicks);
  const auto error = std::find_if(FDialogs->Shown.begin(), FDialogs->Shown.end(),
                                  [](const TShownDialog& d) { return d.Kind == TShownDialog::MessageDlg; });
  ASSERT_NE(FDialogs->Shown.end(), error);
  EXPECT_EQ(mtError, error->Type);
  EXPECT_NE(0, error->Text.Pos(L"The PDF file could not be created.")) << error->Text;
  EXPECT_NE(0, error->Text.Pos(UnicodeString::FromUtf8(bad.string()))) << error->Text;
  // The good PDF holds the comment once, so the failed attempt left no rows behind.
  EXPECT_EQ(1, Occurrences(pdftools::Text(good), "Only once"));
  // Neither attempt may leave a file with ".tmp" in its name in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(FTemp.Path()))
    EXPECT_EQ(std::string::npos, entry.path().filename().string().find(".tmp")) << entry.path();
}

TEST_F(PrintFormTest, ViewerThatCannotStartIsNamedWithItsReason) {
  // This path does not exist, so starting the viewer fails and the system reports "No such file or
  // directory".
  setenv("QUORVEL_OPEN_COMMAND", (FTemp / "no-viewer").c_str(), 1);
  vx::TFormPdfSuccessfullyCreated confirmation(nullptr, vx::lgEnglish, true, L"/tmp/report.pdf");
  // OK tries to start the viewer at once. The single message shown must name the quoted file, the
  // command and the system's reason.
  confirmation.ButtonOk->Click();
  ASSERT_EQ(1u, FDialogs->Shown.size());
  const UnicodeString text = FDialogs->Shown[0].Text;
  EXPECT_NE(0, text.Pos(L"\"/tmp/report.pdf\"")) << text;
  EXPECT_NE(0, text.Pos(L"no-viewer")) << text;
  EXPECT_NE(0, text.Pos(L"No such file or directory")) << text;
}

TEST_F(PrintFormTest, ProposedPdfNameHasNoFolders) {
  auto picture = Picture(10, 10);
  vx::TFormPrintImage form(nullptr, vx::lgEnglish);
  // Slashes, backslashes and the colon become underscores, while dots and the space stay:
  // "../a/b\\c: d" is proposed as ".._a_b_c_ d".
  form.SetImageOfScreenshot(*picture, L"../a/b\\c: d");
  RunModal(form, [&](TCustomForm& shown) {
    if (shown.Name() == L"FormPrintImage") form.RzBitBtnSaveasPDF->Click();  // cancelled: no names left
  });
  ASSERT_EQ(TShownDialog::FileDialog, FDialogs->Shown.at(0).Kind);
  EXPECT_EQ(L".._a_b_c_ d", FDialogs->Shown[0].File.FileName);
  // Everything after the file dialog must be the print form's own modal run; a cancelled dialog
  // leads to nothing else.
  EXPECT_TRUE(std::none_of(FDialogs->Shown.begin() + 1, FDialogs->Shown.end(), [](const TShownDialog& d) {
    return d.Kind != TShownDialog::ModalForm || d.FormName != L"FormPrintImage";
  })) << "a cancelled save does nothing more";
}

// What a run through the preview ends in, by what the user does there.
TEST_F(PrintFormTest, ModalResultsOfPrinting) {
  auto picture = Picture(300, 200);
  const std::filesystem::path printed = FTemp / "printed.pdf";
  struct TCase {
    const char* What;
    std::function<void(TScriptedDialogs&)> Script;  // answers for the printer request
    bool ClickPrint;
    TModalResult Expected;
    // Whether an error message must appear among the shown dialogs.
    bool Error;
  };
  const TCase cases[] = {
      {"printed into a file", [&](TScriptedDialogs& d) {
         // Setting OutputFile prints into that PDF instead of a physical printer.
         d.PrintAnswers.push_back([&](TPrintDialogRequest& r) { r.OutputFile = UnicodeString::FromUtf8(printed.string()); return true; });
       }, true, mrOk, false},
      {"preview closed", [](TScriptedDialogs&) {}, false, mrCancel, false},
      {"printer request cancelled", [](TScriptedDialogs& d) {
         // Returning false is the user cancelling the printer request.
         d.PrintAnswers.push_back([](TPrintDialogRequest&) { return false; });
       }, true, mrCancel, false},
      {"missing printer", [](TScriptedDialogs& d) {
         // A printer name that does not exist makes printing fail with an error, and the run ends
         // in mrCancel.
         d.PrintAnswers.push_back([](TPrintDialogRequest& r) { r.PrinterName = L"No such printer"; return true; });
       }, true, mrCancel, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Clearing Shown keeps each case's error check to the dialogs of that case.
    FDialogs->Shown.clear();
    c.Script(*FDialogs);
    vx::TFormPrintImage form(nullptr, vx::lgEnglish);
    form.SetImageOfScreenshot(*picture, L"Printed");
    form.RzRichEditComments->SetText(L"A\r\nB\r\nC");
    int previews = 0;
    const TModalResult result = RunModal(form, [&](TCustomForm& shown) {
      if (shown.Name() == L"FormPrintImage") {
        form.RzBitBtnPrint->Click();
        // Unless it printed, the form is still open: the user cancels it.
        if (form.ModalResult() == mrNone) form.RzBitBtnCancel->Click();
      }
      if (auto* preview = dynamic_cast<TReportPreviewForm*>(&shown)) {
        ++previews;
        EXPECT_EQ(L"Report Preview", preview->Caption());
        EXPECT_EQ(L"Page 1 of 1", preview->PageText());
        if (c.ClickPrint) preview->ButtonPrint->Click();
        // Closes the preview when printing did not end it, so that every case leaves the preview.
        if (preview->ModalResult() == mrNone) preview->ButtonClose->Click();
      }
    });
    // In every case the form's Print button opens exactly one preview before anything else
    // happens.
    EXPECT_EQ(1, previews);
    EXPECT_EQ(c.Expected, result);
    const bool errorShown = std::any_of(FDialogs->Shown.begin(), FDialogs->Shown.end(), [](const TShownDialog& d) {
      return d.Kind == TShownDialog::MessageDlg && d.Type == mtError;
    });
    EXPECT_EQ(c.Error, errorShown);
    // Whatever the outcome, the comments dataset is empty after the run.
    EXPECT_EQ(0, form.ClientDataSetComments->RecordCount());
  }
  // Printing into a file went through the printer path: A, B, C in order under the heading.
  const std::string text = pdftools::Text(printed);
  // Only the first case printed, so this file comes from it.
  EXPECT_LT(text.find("Comments:"), text.find("A\n"));
  EXPECT_LT(text.find("A\n"), text.find("B\n"));
  EXPECT_LT(text.find("B\n"), text.find("C\n"));
}

TEST_F(PrintFormTest, CancelAndImageFilesThatGiveNoImage) {
  {
    auto picture = Picture(20, 10);
    vx::TFormPrintImage form(nullptr, vx::lgEnglish);
    form.SetImageOfScreenshot(*picture, L"T");
    EXPECT_EQ(mrCancel, RunModal(form, [&](TCustomForm& shown) {
      if (shown.Name() == L"FormPrintImage") form.RzBitBtnCancel->Click();
    }));
  }
  // The eight-byte PNG signature followed by text that is no image data: the file exists but does
  // not decode.
  testsupport::WriteFileBytes(FTemp / "damaged.png", "\x89PNG\r\n\x1a\n not really");
  for (const char* name : {"missing.png", "damaged.png"}) {
    SCOPED_TRACE(name);
    FDialogs->Shown.clear();
    vx::TFormPrintImage form(nullptr, vx::lgFrench);
    // A missing file and a damaged one each show exactly one error, in French, naming the file.
    form.SetImageFromFileName(FTemp.Native(name));
    ASSERT_EQ(1u, FDialogs->Shown.size());
    EXPECT_EQ(mtError, FDialogs->Shown[0].Type);
    EXPECT_NE(0, FDialogs->Shown[0].Text.Pos(L"Le fichier d'image")) << FDialogs->Shown[0].Text;
    EXPECT_NE(0, FDialogs->Shown[0].Text.Pos(FTemp.Native(name))) << FDialogs->Shown[0].Text;
    bool shown = false;
    // With no image the modal run returns mrCancel without showing the form, so the script is
    // never called.
    EXPECT_EQ(mrCancel, RunModal(form, [&](TCustomForm&) { shown = true; }));
    EXPECT_FALSE(shown);
  }
  // A bitmap built with no size is refused with EInvalidOperation, and the form keeps no image.
  auto empty = std::make_unique<TBitmap>();
  vx::TFormPrintImage form(nullptr, vx::lgEnglish);
  EXPECT_THROW(form.SetImageOfScreenshot(*empty, L"Empty"), EInvalidOperation);
  EXPECT_EQ(nullptr, form.Image());
}

// A file that cannot be opened is shown with the system's reason, not as a damaged image.
TEST_F(PrintFormTest, AnImageFileThatCannotBeOpenedSaysWhy) {
  // A folder named like an image cannot be opened as a file, so the system's "Is a directory" is
  // reported rather than a decoding error.
  std::filesystem::create_directory(FTemp / "folder.png");
  for (vx::TLanguage language : {vx::lgEnglish, vx::lgFrench}) {
    FDialogs->Shown.clear();
    vx::TFormPrintImage form(nullptr, language);
    form.SetImageFromFileName(FTemp.Native("folder.png"));
    ASSERT_EQ(1u, FDialogs->Shown.size());
    // The system's reason stays in English in both languages, and only the sentence around it is
    // translated. The French text puts a space before the colon.
    const UnicodeString expected = language == vx::lgEnglish
        ? L"The image file \"" + FTemp.Native("folder.png") + L"\" cannot be opened: Is a directory."
        : L"Le fichier d'image \"" + FTemp.Native("folder.png") + L"\" ne peut pas \u00eatre ouvert : Is a directory.";
    EXPECT_EQ(expected, FDialogs->Shown[0].Text);
    EXPECT_EQ(nullptr, form.Image());
  }
}

// A failure that is not the platform's exception goes on to the caller, yet the project is closed and
// the datasets emptied: the next run does not print the rows of the failed one.
TEST_F(PrintFormTest, AnyFailureOfARunLeavesNothingForTheNext) {
  auto picture = Picture(300, 200);
  vx::TFormPrintImage form(nullptr, vx::lgEnglish);
  form.SetImageOfScreenshot(*picture, L"Plan");
  form.RzRichEditComments->SetText(L"Only once");
  const std::filesystem::path pdf = FTemp / "report.pdf";
  FDialogs->FileNames = {UnicodeString::FromUtf8(pdf.string())};
  RunModal(form, [&](TCustomForm& shown) {
    // A std::runtime_error is not the platform's exception, so the form lets it pass out of the
    // Print click.
    if (dynamic_cast<TReportPreviewForm*>(&shown)) throw std::runtime_error("the preview failed");
    if (auto* confirmation = dynamic_cast<vx::TFormPdfSuccessfullyCreated*>(&shown)) confirmation->ButtonOk->Click();
    if (shown.Name() != L"FormPrintImage") return;
    EXPECT_THROW(form.RzBitBtnPrint->Click(), std::runtime_error);
    // Even so, the project is closed and both datasets are emptied before the exception leaves.
    EXPECT_FALSE(form.RvProject->Active());
    EXPECT_EQ(0, form.ClientDataSetReport->RecordCount());
    EXPECT_EQ(0, form.ClientDataSetComments->RecordCount());
    // A PDF saved next from the same form must hold the comment exactly once.
    form.RzBitBtnSaveasPDF->Click();
  });
  EXPECT_EQ(1, Occurrences(pdftools::Text(pdf), "Only once"));
  EXPECT_EQ(0, form.ClientDataSetComments->RecordCount());
}

// The controls centred under the image move as one group, whatever order the language placed them in:
// each label still ends before its field, in both languages and after the orientation changed.
TEST_F(PrintFormTest, LabelsStayBeforeTheirFieldsInBothLanguages) {
  auto picture = Picture(1600, 1000);
  for (vx::TLanguage language : {vx::lgEnglish, vx::lgFrench}) {
    vx::TFormPrintImage form(nullptr, language);
    form.SetImageOfScreenshot(*picture, L"Layout");
    // Portrait, landscape, then portrait again, so that switching back is checked too.
    for (int orientation : {0, 1, 0}) {
      form.RzRadioGroupOrientation->SetItemIndex(orientation);
      EXPECT_LE(form.LabelTitle->Left() + form.LabelTitle->Width(), form.EditTitle->Left());
      EXPECT_LE(form.RzLabelImageDescription->Left() + form.RzLabelImageDescription->Width(), form.RzEditDescription->Left());
      EXPECT_LE(form.LabelComments->Left() + form.LabelComments->Width(), form.RzRichEditComments->Left());
    }
  }
}

TEST_F(PrintFormTest, ImageFileTitlesTheFormAndIsOwnedByIt) {
  auto picture = Picture(200, 100);
  // The image is saved to a file and loaded back, so the form holds its own bitmap, not the
  // test's.
  picture->SaveToFile(FTemp.Native("site plan.bmp"));
  vx::TFormPrintImage form(nullptr, vx::lgEnglish);
  form.SetImageFromFileName(FTemp.Native("site plan.bmp"));
  ASSERT_NE(nullptr, form.Image());
  EXPECT_NE(picture.get(), form.Image());
  EXPECT_EQ(200, form.Image()->Width());
  // The title is the file name without its folder or extension.
  EXPECT_EQ(L"site plan", form.EditTitle->Text());
  // 200 x 100, ratio 2, lays out in landscape.
  EXPECT_EQ(1, form.RzRadioGroupOrientation->ItemIndex());
}

TEST_F(PrintFormTest, EditorTurnsRedBeyondTheFirstPageAndWidensInLandscape) {
  auto picture = Picture(1000, 1000);
  vx::TFormPrintImage form(nullptr, vx::lgEnglish);
  form.SetImageOfScreenshot(*picture, L"Square");
  EXPECT_EQ(630, form.RzRichEditComments->Width());
  ASSERT_EQ(21, form.CommentLines());
  TCustomRichEdit& editor = *form.RzRichEditComments;
  // 20 lines with the caret on line index 19, the last one: still within page 1's 21 lines, so
  // there is no warning and the colour is normal.
  editor.SetText(Lines(20));
  editor.SetCaretPos(19, 0);
  EXPECT_FALSE(form.LabelWarning->Visible());
  EXPECT_EQ(clWindowText, editor.SelAttributes()->Color());
  // 21 lines fill page 1 exactly, so the warning shows, yet typing on line index 20 is still in
  // the normal colour.
  editor.SetText(Lines(21));
  editor.SetCaretPos(20, 0);
  EXPECT_TRUE(form.LabelWarning->Visible()) << "21 lines fill the first page";
  EXPECT_EQ(clWindowText, editor.SelAttributes()->Color());
  // The new line after the 21st goes to the next page.
  editor.SetCaretPos(21, 0);
  EXPECT_TRUE(form.LabelWarning->Visible());
  EXPECT_EQ(clRed, editor.SelAttributes()->Color());

  form.RzRadioGroupOrientation->SetItemIndex(1);
  // A square in landscape: the height fills the 5.5-inch box, so the width is 5.5 as well, leaving
  // room for 16 comment lines.
  EXPECT_NEAR(5.5f, form.ImageWidthInches(), 1e-5);
  EXPECT_EQ(16, form.CommentLines());
  EXPECT_EQ(655, form.RzRichEditComments->Width()) << "as wide as the form at its smallest has room for";
  form.SetClientWidth(1000);
  EXPECT_EQ(710, form.RzRichEditComments->Width()) << "as wide as a printed line where there is room";
  form.RzRadioGroupOrientation->SetItemIndex(0);
  // Back in portrait the editor returns to 630, whatever the form's width.
  EXPECT_EQ(630, form.RzRichEditComments->Width());
}

}  // namespace
