// The toolkit's floor for the calculator's window: what Qt Widgets alone does
// to show a window of the same size and kind, with nothing of the program in it.
// One frameless dialog window of 344 x 345 pixels in the calculator's font
// (DejaVu Sans, 11 pixels) and background colour, holding one line edit where
// the result field lies and a 6 x 5 grid of push buttons where the keypad lies.
// It runs until it is closed or ended, as the calculator does.

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace {

constexpr int kWidth = 344;
constexpr int kHeight = 345;
constexpr int kColumns = 6;
constexpr int kRows = 5;
constexpr int kKeys = kColumns * kRows;
// A key of the calculator: 27 x 15 dialog units, placed 26 x 18 apart.
constexpr int kKeyWidth = 41;
constexpr int kKeyHeight = 24;
constexpr int kKeyPitchX = 39;
constexpr int kKeyPitchY = 29;
constexpr int kKeypadLeft = 8;
constexpr int kKeypadTop = 63;

constexpr std::array<const char*, kKeys> kCaptions = {
    "n!", "Backspace", "CE", "C", "Inv", "PI",  //
    "7",  "8",         "9",  "/", "ln",  "log", //
    "4",  "5",         "6",  "*", "sin", "x^y", //
    "1",  "2",         "3",  "-", "cos", "x^3", //
    "0",  "+/-",       ".",  "+", "tan", "=",   //
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    window.setFont(font);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(204, 235, 255));
    window.setPalette(palette);
    window.setFixedSize(kWidth, kHeight);

    // Both are owned by the window, their parent.
    auto* field = new QLineEdit(QStringLiteral("0"), &window);
    field->setAlignment(Qt::AlignRight);
    field->setGeometry(8, 33, 327, 23);
    for (int index = 0; index < kKeys; ++index) {
        auto* key = new QPushButton(QString::fromLatin1(kCaptions[static_cast<std::size_t>(index)]), &window);
        key->setGeometry(kKeypadLeft + (index % kColumns) * kKeyPitchX, kKeypadTop + (index / kColumns) * kKeyPitchY,
                         kKeyWidth, kKeyHeight);
    }
    window.show();
    return QApplication::exec();
}
