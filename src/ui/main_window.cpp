#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>

#include "ui/accessibility.h"
#include "ui/key_preview.h"
#include "ui/layout.h"
#include "ui/pictures.h"

namespace tabulo::ui {

MainWindow::MainWindow() : ops_(*this), calc_(ops_) {
    // Before any control exists: assistive technology may ask for a control's interface as soon
    // as it is made, and keeps the first one it gets.
    InstallAccessibility();
    setObjectName("Calculator");
    // A fixed single border: title, system menu, minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon());

    auto* client = new QWidget(this);
    setCentralWidget(client);
    c_.canvas = new QWidget(client);
    c_.canvas->setObjectName("ClientArea");
    c_.canvas->setFixedSize(Px(6885), Px(3450));
    c_.canvas->setFont(SystemFont(9.75, true));  // the window's own font
    for (QWidget* surface : {client, c_.canvas}) {
        QPalette palette = surface->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        surface->setPalette(palette);
        surface->setAutoFillBackground(true);
    }

    BuildDisplayRow();
    BuildKeypad();
    BuildMemoryColumn();
    BuildMenus();
    Connect();
    NameControls(c_);

    key_preview_ = std::make_unique<KeyPreview>(
        this, [this] { return ops_.keyPreview(); },
        [this](std::int16_t code) {
            std::int16_t key_code = code;
            calc_.Form_KeyDown(key_code, 0);
            std::int16_t character = code;
            calc_.Form_KeyPress(character);
        });
    qApp->installEventFilter(key_preview_.get());

    calc_.Form_Load();

    // The window opens with its client area at 1170, 1755 twips from the screen's top left.
    const QPoint origin = screen()->geometry().topLeft() + QPoint(Px(1170), Px(1755));
    setGeometry(QRect(origin, size()));
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildDisplayRow() {
    c_.Readout = new NumberLabel(Label::Readout, c_.canvas);
    c_.Readout->setObjectName("Readout");
    c_.Readout->setGeometry(TwipRect(0, 0, 1935, 375));
    c_.Readout->setFont(SystemFont(13.5, true));
    QPalette palette = c_.Readout->palette();
    palette.setColor(QPalette::Window, kLightYellow);
    palette.setColor(QPalette::WindowText, Qt::black);
    c_.Readout->setPalette(palette);
    c_.Readout->setAutoFillBackground(true);
    c_.Readout->setFrameStyle(QFrame::Box | QFrame::Plain);
    c_.Readout->setLineWidth(1);
    c_.Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c_.Readout->setText("0.");

    // The copy icon overlaps the display's right end and lies above it.
    c_.Picture1 = new IconLabel("copy", c_.canvas);
    c_.Picture1->setObjectName("Picture1");
    c_.Picture1->setGeometry(TwipRect(1920, 0, 495, 495));
    c_.Picture1->raise();
    c_.Image1 = new IconLabel("paste", c_.canvas);
    c_.Image1->setObjectName("Image1");
    c_.Image1->setGeometry(TwipRect(2760, 0, 480, 480));
}

void MainWindow::BuildMemoryColumn() {
    const QFont key_font = SystemFont(13.49, false);
    const QFont label_font = SystemFont(13.5, true);
    const int recall_numbers[] = {1, 2, 3, 10, 11, 12};

    c_.Value3D = new QPushButton("Value(AC)", c_.canvas);
    c_.Value3D->setObjectName("Value3D");
    c_.Value3D->setGeometry(TwipRect(3720, 120, 1810, 375));
    c_.Value3D->setFont(SystemFont(13.49, true));
    c_.Comment3D = new QPushButton("Comment", c_.canvas);
    c_.Comment3D->setObjectName("Comment3D");
    c_.Comment3D->setGeometry(TwipRect(5640, 120, 1215, 375));
    c_.Comment3D->setFont(SystemFont(13.49, true));

    c_.Frame3D1 = new QFrame(c_.canvas);
    c_.Frame3D1->setObjectName("Frame3D1");
    c_.Frame3D1->setGeometry(TwipRect(3600, 480, 3375, 3015));
    c_.Frame3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    c_.Frame3D1->setLineWidth(2);

    for (std::size_t i = 0; i < 6; ++i) {
        const int n = static_cast<int>(i) + 1;
        const int top = 600 + 480 * static_cast<int>(i);

        auto* store = new QPushButton(QString("M%1").arg(n), c_.canvas);
        store->setObjectName(QString("M%1").arg(n));
        store->setGeometry(TwipRect(2640, top, 495, 375));
        store->setFont(key_font);
        c_.M[i] = store;

        auto* recall = new QPushButton("RM", c_.canvas);
        recall->setObjectName(QString("Command3D%1").arg(recall_numbers[i]));
        recall->setGeometry(TwipRect(3120, top, 495, 375));
        recall->setFont(key_font);
        c_.Recall[i] = recall;

        auto* memory = new NumberLabel(MemoryLabel(n), c_.Frame3D1);
        memory->setObjectName(QString("Memory%1").arg(n));
        memory->setGeometry(TwipRect(120, 120 + 480 * static_cast<int>(i), 1815, 375));
        memory->setFont(label_font);
        QPalette palette = memory->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
        memory->setPalette(palette);
        memory->setAutoFillBackground(true);
        memory->setFrameStyle(QFrame::Box | QFrame::Plain);
        memory->setLineWidth(1);
        memory->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        memory->setText("0.");
        c_.Memory[i] = memory;

        auto* comment = new QLineEdit(c_.canvas);
        comment->setObjectName(QString("Text%1").arg(n));
        comment->setGeometry(TwipRect(5640, top, 1215, 405));
        comment->setFont(label_font);
        comment->setAcceptDrops(false);  // only the number labels are drop targets
        c_.Text[i] = comment;
    }
    // The comment boxes lie over the frame's right part.
    for (QLineEdit* comment : c_.Text) comment->raise();
}

void MainWindow::Connect() {
    Engine& engine = calc_.engine;
    MemoryBank& memory = calc_.memory;
    for (std::size_t i = 0; i < c_.Number.size(); ++i) {
        const auto index = static_cast<std::int16_t>(i);
        connect(c_.Number[i], &QPushButton::clicked, this,
                [&engine, index] { engine.Number_Click(index); });
    }
    for (std::size_t i = 0; i < c_.Operator.size(); ++i) {
        const auto index = static_cast<std::int16_t>(i);
        connect(c_.Operator[i], &QPushButton::clicked, this,
                [&engine, index] { engine.Operator_Click(index); });
    }
    connect(c_.Decimal, &QPushButton::clicked, this, [&engine] { engine.Decimal_Click(); });
    connect(c_.Percent, &QPushButton::clicked, this, [&engine] { engine.Percent_Click(); });
    connect(c_.Cancel, &QPushButton::clicked, this, [&engine] { engine.Cancel_Click(); });
    connect(c_.CancelEntry, &QPushButton::clicked, this, [&engine] { engine.CancelEntry_Click(); });
    connect(c_.Dec, &QRadioButton::clicked, this,
            [this] { calc_.Option_Click(OptionButton::Dec); });
    connect(c_.Hexa, &QRadioButton::clicked, this,
            [this] { calc_.Option_Click(OptionButton::Hexa); });
    ops_.option_clicked = [this](OptionButton option) { calc_.Option_Click(option); };

    for (std::size_t i = 0; i < 6; ++i) {
        const int n = static_cast<int>(i) + 1;
        connect(c_.M[i], &QPushButton::clicked, this, [&memory, n] { memory.M_Click(n); });
        connect(c_.Recall[i], &QPushButton::clicked, this,
                [&memory, n] { memory.Command3D_Click(n); });
        connect(c_.Memory[i], &NumberLabel::dropped, this,
                [&memory, n](Label source) { memory.Memory_DragDrop(n, source); });
    }
    connect(c_.Readout, &NumberLabel::dropped, this,
            [&memory](Label source) { memory.Readout_DragDrop(source); });
    connect(c_.Value3D, &QPushButton::clicked, this, [&memory] { memory.Value3D_Click(); });
    connect(c_.Comment3D, &QPushButton::clicked, this, [&memory] { memory.Comment3D_Click(); });
    connect(c_.Picture1, &IconLabel::clicked, this, [&memory] { memory.Picture1_Click(); });
    connect(c_.Picture1, &IconLabel::doubleClicked, this,
            [&memory] { memory.Picture1_DblClick(); });
    connect(c_.Image1, &IconLabel::clicked, this, [&memory] { memory.Image1_Click(); });
    connect(c_.Image1, &IconLabel::doubleClicked, this, [&memory] { memory.Image1_DblClick(); });

    Calculator& calc = calc_;
    connect(c_.SuperMenu, &QAction::triggered, this, [&calc] { calc.SuperMenu_Click(); });
    connect(c_.MiniSaizeMenu, &QAction::triggered, this, [&calc] { calc.MiniSaizeMenu_Click(); });
    connect(c_.HalfMenu, &QAction::triggered, this, [&calc] { calc.HalfMenu_Click(); });
    connect(c_.CommentMenu, &QAction::triggered, this, [&calc] { calc.CommentMenu_Click(); });
    connect(c_.GeneralSaizeMenu, &QAction::triggered, this,
            [&calc] { calc.GeneralSaizeMenu_Click(); });
    connect(c_.MenuBar, &QAction::triggered, this, [&calc] { calc.MenuBar_Click(); });
    connect(c_.EndMenu2, &QAction::triggered, this, [&calc] { calc.EndMenu2_Click(); });
    connect(c_.HelpMenu, &QAction::triggered, this, [&calc] { calc.HelpMenu_Click(); });
    connect(c_.VerjonMenu, &QAction::triggered, this, [&calc] { calc.VerjonMenu_Click(); });
}

void MainWindow::changeEvent(QEvent* event) {
    // The frames Qt draws itself on Wayland offer to maximize whatever the window's flags say;
    // the window keeps its fixed size, so it leaves that state again at once.
    if (event->type() == QEvent::WindowStateChange && isMaximized()) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, the About window and help with it.
    event->accept();
    QCoreApplication::quit();
}

}  // namespace tabulo::ui
