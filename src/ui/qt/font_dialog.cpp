/*
 * Builds a modal dialog from a font request and turns the state of its widgets back into a result.
 * While the dialog is open the widgets themselves hold the choice; only the colour is kept apart,
 * in color_. A change in a widget or of the colour ends in UpdateSample, which reads Choice and
 * redraws the sample from it, so the sample shows what OK would return. RunFontDialog hands that
 * choice out only when the dialog was accepted.
 */
#include "ui/qt/font_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "settings/message_font.h"
#include "ui/qt/control_views.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/screen_fit.h"

namespace pemo {
namespace {

// These are the row numbers of the style list and also add up as flags: kBold + kItalic is 2 + 1 =
// 3, kBoldItalic. The constructor relies on both, so the values and the order of the list's items
// must change together.
enum StyleIndex { kRegular = 0, kItalic = 1, kBold = 2, kBoldItalic = 3 };

}  // namespace

const std::vector<int>& ScriptNumbers() {
  static const std::vector<int> numbers = {0,   1,   2,   77,  128, 129, 130, 134, 136, 161,
                                           162, 163, 177, 178, 186, 204, 222, 238, 255};
  return numbers;
}

FontDialog::FontDialog(const FontDialogRequest& request, QWidget* parent)
    : QDialog(parent), request_(request), color_(request.color) {
  setWindowTitle(QStringLiteral("Font"));
  setObjectName(QStringLiteral("FontDialog"));
  setMinimumWidth(340);

  face_ = new QComboBox(this);
  face_->setObjectName(QStringLiteral("Face"));
  QStringList families = QFontDatabase::families();
  families.sort(Qt::CaseInsensitive);
  families.removeDuplicates();
  const QString start_face = ProgramText(request.font.face);
  // A face the settings name but this machine lacks is offered as it is, so that a change of
  // size alone does not change the face; it draws with its substitute.
  if (!start_face.isEmpty() && !families.contains(start_face, Qt::CaseInsensitive)) {
    families.prepend(start_face);
  }
  face_->addItems(families);
  // This search is case-sensitive, unlike the test above. A face given as "arial" where the list
  // has "Arial" is not prepended and gives -1 here; the loop below then finds it. An empty face
  // matches nothing and leaves the first family selected.
  const int face_index = static_cast<int>(families.indexOf(start_face));
  face_->setCurrentIndex(face_index >= 0 ? face_index : 0);
  if (face_index < 0) {
    for (int i = 0; i < families.size(); ++i) {
      if (families[i].compare(start_face, Qt::CaseInsensitive) == 0) face_->setCurrentIndex(i);
    }
  }

  size_ = new QDoubleSpinBox(this);
  size_->setObjectName(QStringLiteral("Size"));
  size_->setDecimals(1);
  size_->setSingleStep(0.5);
  // A maximum below the minimum is raised to it, so 8 and 0 give the single size 8. The range has
  // to precede setValue, which would otherwise cut a large size to the spin box's default maximum.
  size_->setRange(request.min_size, std::max(request.min_size, request.max_size));
  size_->setValue(request.font.size);
  size_->setSuffix(QStringLiteral(" pt"));

  style_ = new QComboBox(this);
  style_->setObjectName(QStringLiteral("Style"));
  style_->addItems({QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"),
                    QStringLiteral("Bold Italic")});
  style_->setCurrentIndex((request.font.Bold() ? kBold : kRegular) +
                          (request.font.italic ? kItalic : kRegular));

  underline_ = new QCheckBox(QStringLiteral("Underline"), this);
  underline_->setObjectName(QStringLiteral("Underline"));
  underline_->setChecked(request.font.underline);
  strikeout_ = new QCheckBox(QStringLiteral("Strikeout"), this);
  strikeout_->setObjectName(QStringLiteral("Strikeout"));
  strikeout_->setChecked(request.font.strikeout);

  script_ = new QComboBox(this);
  script_->setObjectName(QStringLiteral("Script"));
  std::vector<int> scripts = ScriptNumbers();
  // A script outside the list is added at its end, so that findData below finds it. Without the
  // entry nothing would be selected, and Choice would read 0 from the empty data.
  if (std::find(scripts.begin(), scripts.end(), request.font.script) == scripts.end()) {
    scripts.push_back(request.font.script);
  }
  for (const int number : scripts) {
    script_->addItem(QString::fromStdString(ScriptName(number)), number);
  }
  script_->setCurrentIndex(script_->findData(request.font.script));

  color_button_ = new QPushButton(QStringLiteral("Colour..."), this);
  color_button_->setObjectName(QStringLiteral("Colour"));
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then open the
  // colour dialog instead of reaching OK.
  color_button_->setAutoDefault(false);

  sample_ = new QLabel(QStringLiteral("AaBbYyZz 0123"), this);
  sample_->setObjectName(QStringLiteral("Sample"));
  sample_->setMinimumHeight(48);
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setFrameShape(QFrame::StyledPanel);

  auto* effects = new QHBoxLayout;
  effects->addWidget(underline_);
  effects->addWidget(strikeout_);
  effects->addStretch();
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Font:"), face_);
  form->addRow(QStringLiteral("Size:"), size_);
  form->addRow(QStringLiteral("Style:"), style_);
  form->addRow(QStringLiteral("Effects:"), effects);
  form->addRow(QStringLiteral("Script:"), script_);
  form->addRow(QStringLiteral("Colour:"), color_button_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(sample_);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(color_button_, &QPushButton::clicked, this, [this] { ChooseColor(); });
  connect(face_, &QComboBox::currentIndexChanged, this, [this] { UpdateSample(); });
  connect(size_, &QDoubleSpinBox::valueChanged, this, [this] { UpdateSample(); });
  connect(style_, &QComboBox::currentIndexChanged, this, [this] { UpdateSample(); });
  connect(underline_, &QCheckBox::toggled, this, [this] { UpdateSample(); });
  connect(strikeout_, &QCheckBox::toggled, this, [this] { UpdateSample(); });
  // Comes last because it draws the first sample through Choice, which reads every input widget.
  SetColor(color_);
}

// UpdateSample calls this too while the dialog is open, so kConfirmed here does not show that the
// user pressed OK; RunFontDialog checks that.
FontDialogResult FontDialog::Choice() const {
  FontDialogResult result;
  result.outcome = FontDialogOutcome::kConfirmed;
  result.font.face = face_->currentText().toStdString();
  result.font.size = size_->value();
  const int style = style_->currentIndex();
  // Boldness is compared with the request, not with the previous selection, so going from bold to
  // regular and back restores the requested weight.
  const bool bold = style == kBold || style == kBoldItalic;
  // A style left as it was keeps the weight it came with (600 stays 600).
  result.font.weight = bold == request_.font.Bold() ? request_.font.weight : (bold ? 700 : 400);
  result.font.italic = style == kItalic || style == kBoldItalic;
  result.font.underline = underline_->isChecked();
  result.font.strikeout = strikeout_->isChecked();
  result.font.script = script_->currentData().toInt();
  result.color = color_;
  return result;
}

void FontDialog::SetColor(int color) {
  // Keeps the low 24 bits: 0x1FF8040 becomes 0xFF8040.
  color_ = color & 0xFFFFFF;
  QPixmap swatch(24, 12);
  swatch.fill(ColorFromModel(color_));
  color_button_->setIcon(QIcon(swatch));
  UpdateSample();
}

void FontDialog::ChooseColor() {
  const QColor chosen = QColorDialog::getColor(
      ColorFromModel(color_), this, QStringLiteral("Colour"), QColorDialog::DontUseNativeDialog);
  // A cancelled colour dialog returns an invalid colour, which leaves the current one in place.
  if (chosen.isValid()) SetColor(ColorToModel(chosen));
}

void FontDialog::UpdateSample() {
  const FontDialogResult choice = Choice();
  sample_->setFont(FontFromModel(choice.font));
  SetForegroundColor(*sample_, QPalette::WindowText, choice.color);
}

FontDialogResult RunFontDialog(const FontDialogRequest& request, QWidget* parent) {
  FontDialog dialog(request, parent);
  FitToScreen(dialog);
  // Cancel, Escape and closing the window all end here with a default result, which carries
  // nothing of what was selected.
  if (dialog.exec() != QDialog::Accepted) return FontDialogResult{};
  return dialog.Choice();
}

}  // namespace pemo
