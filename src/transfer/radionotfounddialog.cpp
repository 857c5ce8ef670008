/*
 * Builds a fixed-size dialog with rich-text instructions beside a picture and an OK button below.
 * The constructor does all the work; the slot that closes the dialog is reached through the
 * button's object name. Each widget has the dialog as parent, which deletes it.
 */
#include "radionotfounddialog.h"

#include "transferlaunchers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

RadioNotFoundDialog::RadioNotFoundDialog(QWidget* parent) :
  QDialog(parent)
{
  initTransferResources();
  setWindowTitle(tr("No Radio Found"));
  QLabel* label = new QLabel(this);
  label->setObjectName("label");
  label->setTextFormat(Qt::RichText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  // The several-argument arg() fills all four places in one pass, so a percent sign in a
  // translation is not taken for a placeholder.
  label->setText(QString("<p>%1</p><p>%2</p><p>%3</p><p><i>%4</i></p>")
                   .arg(tr("No Radio was found!"),
                        tr("Make sure that you hold the lower trim buttons towards the center while you turn it on."),
                        tr("Then connect the USB wire."),
                        tr("Note: if you have a Taranis that has not had the firmware upgraded to 2.0 then this "
                           "version of Plindrake will not work.")));
  label->setMinimumWidth(260);

  QLabel* picture = new QLabel(this);
  picture->setObjectName("label_2");
  picture->setFrameShape(QFrame::Box);
  picture->setPixmap(QPixmap(":/images/taranison.png"));

  QPushButton* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName("OK");

  QGridLayout* layout = new QGridLayout(this);
  layout->addWidget(label, 0, 0);
  layout->addWidget(picture, 0, 1);
  QHBoxLayout* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(ok);
  layout->addLayout(buttons, 1, 0, 1, 2);
  // Ties on_OK_clicked() to the child named "OK", so the button must exist and carry its name by
  // now.
  QMetaObject::connectSlotsByName(this);
  // Measured last, once the layout holds everything.
  setFixedSize(sizeHint());
}

void RadioNotFoundDialog::on_OK_clicked()
{
  accept();
}
