// Our font dialog for a message box: the faces installed here, sizes within the request's range,
// the four styles, underline, strikeout, the script by name, and the text colour. It starts
// from the request and hands back exactly what it shows when the user confirms.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include "ui/platform.h"

namespace pemo {

class FontDialog : public QDialog {
 public:
  explicit FontDialog(const FontDialogRequest& request, QWidget* parent = nullptr);

  // The choice as it stands, outcome kConfirmed.
  FontDialogResult Choice() const;
  int Color() const { return color_; }
  void SetColor(int color);

  QComboBox* FaceBox() const { return face_; }
  QDoubleSpinBox* SizeBox() const { return size_; }
  QComboBox* StyleBox() const { return style_; }
  QCheckBox* UnderlineBox() const { return underline_; }
  QCheckBox* StrikeoutBox() const { return strikeout_; }
  QComboBox* ScriptBox() const { return script_; }
  QPushButton* ColorButton() const { return color_button_; }
  QLabel* Sample() const { return sample_; }

 private:
  void ChooseColor();
  void UpdateSample();

  FontDialogRequest request_;
  int color_ = 0;
  QComboBox* face_;
  QDoubleSpinBox* size_;
  QComboBox* style_;
  QCheckBox* underline_;
  QCheckBox* strikeout_;
  QComboBox* script_;
  QPushButton* color_button_;
  QLabel* sample_;
};

// Shows the dialog modally: kConfirmed with the choice after OK, kCancelled otherwise.
FontDialogResult RunFontDialog(const FontDialogRequest& request, QWidget* parent);

// The script numbers the dialog offers by name, in the order it lists them.
const std::vector<int>& ScriptNumbers();

}  // namespace pemo
