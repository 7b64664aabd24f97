/*
 * Builds the main window's table of interface texts as an ordered list of rows, each naming a
 * control and an index with a caption, a tooltip, an extra flag and a font size. P joins a Russian
 * and an English wording with "==" into one pair string, add appends one row, and menu appends a
 * row with no tooltip. MainWindowTexts fills the list section by section. Several loops take their
 * captions from LabelCaption and pair them with tooltip tables read with the same index, so table
 * position k must describe the control with index k. Rows come back in the order they were added.
 */
#include "mainwindow/core/texts.h"

#include <array>

#include "engine/compat.h"
#include "mainwindow/core/linelabels.h"

namespace orq {

// Widens the whole number to double and hands it to PlainNumber, so the text is whatever
// PlainNumber writes for that value; the plane buttons below use it for the numbers 1 to 7.
std::string SignedNumberText(int n) { return PlainNumber(static_cast<double>(n)); }

namespace {

// Builds the pair by plain concatenation, keeping both halves verbatim, trailing blanks included:
// P("Новый", "New") gives "Новый==New".
std::string P(std::string_view ru, std::string_view en) { return std::string(ru) + "==" + std::string(en); }

// Appends one row at the end, so rows keep their call order; the strings are taken by value and
// moved into the row, and fontSize stays 0 unless a caller passes one, as the two FontSize rows do
// with 6 and 12.
void add(std::vector<TextRow> &rows, std::string control, int index, std::string caption, std::string tooltip,
         TextAlso also = TextAlso::None, int fontSize = 0) {
  rows.push_back({std::move(control), index, std::move(caption), std::move(tooltip), also, fontSize});
}

// A menu entry has only a caption: the tooltip goes in as an empty string, which by the row's rule
// leaves the entry's tooltip as it is.
void menu(std::vector<TextRow> &rows, std::string control, int index, std::string caption,
          TextAlso also = TextAlso::None) {
  add(rows, std::move(control), index, std::move(caption), "", also);
}

} // namespace

// Rebuilds the whole table on every call; nothing is cached or shared between calls.
std::vector<TextRow> MainWindowTexts() {
  std::vector<TextRow> r;
  // Reserves room up front so the push_backs below need not reallocate; it is only a capacity hint
  // and does not cap the number of rows.
  r.reserve(260);
  // Short alias for the debug-only flag, used by the parameter loop and by the menu entries marked
  // debug-only.
  const auto D = TextAlso::DebugOnly;

  // Start screen.
  add(r, "Label19", 0, "", P("Продолжение работы", "Continuation of work"));
  // The start screen's Label19 rows set tooltips only; their empty captions leave the shown
  // captions untouched.
  add(r, "Label19", 1, "", P("Диспетчер EASE", "Dispetcher of EASE"));
  add(r, "Label19", 2, "", P("3D ORQ", "3D ORQ"));

  // Tool bar 1.
  add(r, "Command5", 0, "", P("Новый", "New"));
  // Command5 is one indexed control array, shared with the second tool bar, whose rows fill
  // indices 5 and 12; the index, not the table position, picks the button.
  add(r, "Command5", 1, "", P("Открыть", "Open"));
  add(r, "Command5", 2, "", P("Сохранить", "Save"));
  add(r, "Command5", 3, "", P("Импорт массива", "Import Array"));
  add(r, "Command5", 4, "", P("Копировать в буфер обмена", "Copy to Clipboard"));
  add(r, "Command5", 6, "", P("Создать отчёт в формате HTML", "Create report in HTML format"));
  add(r, "Command5", 7, "", P("Вертикальная диаграмма направленности", "Vertical polar diagram"));
  add(r, "Command5", 8, "", P("Просмотр геометрии массива", "View array geometry"));
  add(r, "Command5", 9, "", P("Создать файл данных EASE DLL", "Create EASE DLL data file"));
  add(r, "Command5", 10, "", P("Экспорт массива", "Export Array"));
  // Index -1 marks a single control rather than a member of an indexed array.
  add(r, "Command12", -1, "", P("Снимок распределения SPL", "Take snapshot of SPL distribution"));
  // Both option buttons carry the same caption and differ only in their tooltips.
  add(r, "Option6", 0, P("Углы", "Splay"), P("Автоматическая установка углов", "Auto splay angle set up"));
  add(r, "Option6", 1, P("Углы", "Splay"), P("Ручная установка углов", "Manual splay angle set up"));

  // Tool bar 2.
  add(r, "Command5", 5, "", P("Карта поля SPL", "Mapping of SPL field"));
  add(r, "Command5", 12, "", P("Выход из программы", "Exit program"));
  // FontSize makes this row also carry a font size for the frequency list, here 6.
  add(r, "Combo5", -1, "", P("Частота", "Frequency"), TextAlso::FontSize, 6);
  add(r, "OptionP", 0, "", P("Показывать значения SPL", "Show SPL values"));
  add(r, "OptionP", 1, "", P("Рисовать линии", "Draw lines"));

  // Tab buttons.
  add(r, "TabStripOption", 10, P("Плоскости слушателей", "Listening planes"),
      P("Параметры плоскостей слушателей", "Listening plane parameters"));
  // The tab buttons use indices 10 to 16, one per tab, each with a short caption and a longer
  // tooltip.
  add(r, "TabStripOption", 11, P("Параметры", "Parameters"),
      P("Общие параметры конфигурации системы", "General parameters of the system configuration"));
  add(r, "TabStripOption", 12, P("Оптимизация", "Optimization"),
      P("Параметры оптимизации системы", "Optimization parameters of the system"));
  add(r, "TabStripOption", 13, P("Графики", "Plots"),
      P("Распределение SPL вдоль плоскостей", "SPL distribution along seating planes"));
  add(r, "TabStripOption", 14, P("Углы раскрытия", "Splay angles"),
      P("Углы между соседними элементами массива", "Splay angles between adjacent array elements"));
  add(r, "TabStripOption", 15, P("Модули", "Modules"), P("Параметры модуля", "Module parameters"));
  add(r, "TabStripOption", 16, P("Комментарии", "Comments"),
      P("Комментарии или описание системы", "Comments or system description"));

  // Listening planes tab.
  const std::array<const char *, 4> planeTips = {"Distance to the front edge", "Height of the front edge",
                                                 "Distance to the rear edge", "Height of the rear edge"};
  // The Russian tips must stay in the same order as the English ones, since both arrays are read
  // with the same index k.
  const std::array<const char *, 4> planeTipsRu = {"Расстояние до переднего края", "Высота переднего края",
                                                   "Расстояние до заднего края", "Высота заднего края"};
  // Four column labels of the plane table: caption k is the line label for Label3 index k, and for
  // k = 2 the tooltip is "Расстояние до заднего края==Distance to the rear edge".
  for (int k = 0; k < 4; ++k) {
    add(r, "Label3", k, std::string(LabelCaption(LabelFamily::Label3, k)), P(planeTipsRu[k], planeTips[k]));
  }
  // One button per listening plane, seven in all; index j stands for plane j + 1, so index 0 is
  // plane 1.
  for (int j = 0; j < 7; ++j) {
    const std::string n = SignedNumberText(j + 1);
    // For j = 0 the caption is "Плоскость==#" followed by SignedNumberText(1), and the tooltip
    // likewise ends in that number text.
    add(r, "Command18", j, "Плоскость==#" + n, "Плоскость слушателей  #==Listening plane  #" + n);
  }

  // Parameters tab: captions from the project file's line labels.
  struct ParamTip {
    const char *ru;
    const char *en;
    // When true, the row is flagged TextAlso::DebugOnly.
    bool debugOnly;
  };
  // Entry k describes Label1 index k; the array size and the loop bound below are both 26 and have
  // to change together.
  const std::array<ParamTip, 26> paramTips = {{
      {"Число элементов (корпусов или сегментов)", "Number of elements (boxes or segments)", false},
      {"Прирост одного корпуса или сегмента", "Growth of one box or segment", true},
      {"Высота излучающей части поршня", "Height of the radiating piston part", true},
      {"Угол наклона (прицеливания) верхнего элемента", "Inclination angle (aiming angle) of the top element", false},
      {"Координата Y верхнего переднего края верхнего элемента",
       "Coordinate Y of the top front edge of the top element", false},
      {"Координата Z верхнего переднего края верхнего элемента",
       "Coordinate Z of the top front edge of the top element", false},
      {"Число участков плоскости слушателей #1", "Number of sections for listening plane #1", true},
      {"", "", true},
      {"Расстояние от пола до уровня ушей слушателей", "Distance from the floor to audience ear level", false},
      {"Координата Y опорной точки", "Coordinate Y of the reference point", false},
      {"Координата Z опорной точки", "Coordinate Z of the reference point", false},
      {"", "", true},
      {"Точность расчёта, меньшее число даёт большую точность",
       "Accuracy of calculation, the lower number yields higher accuracy", false},
      {"Динамический диапазон одной цветовой области", "Dynamic range of one colour area", false},
      {"", "", true},
      {"Число единиц измерения в шаге сетки", "Number of measurement units in a grid step", false},
      {"Название модели", "Name of model", false},
      {"", "", true},
      {"", "", true},
      {"", "", true},
      {"Вертикальная дисперсия: суммарный угол между всеми модулями",
       "Vertical Dispersion: Total splay angle between all modules", false},
      {"Закон углов раскрытия", "Splay angle pattern", true},
      {"Отключает указанные элементы", "Turns indicated elements off", false},
      {"Число элементов хвоста", "Number of elements of tail", false},
      {"Название модели хвоста", "Name of model of tail", true},
      {"Уровень хвоста", "Level of tail", false},
  }};
  for (int k = 0; k < 26; ++k) {
    const ParamTip &t = paramTips[static_cast<std::size_t>(k)];
    // An empty English wording, tested through its first character, yields an empty tooltip that
    // leaves that label's tooltip untouched; otherwise the two wordings are paired. For k = 0 the
    // tooltip is the pair about the number of elements, and the row is not debug-only.
    add(r, "Label1", k, std::string(LabelCaption(LabelFamily::Label1, k)), *t.en ? P(t.ru, t.en) : "",
        t.debugOnly ? D : TextAlso::None);
  }
  add(r, "Combo1", -1, "", P("Выбор модели громкоговорителя", "Choice of model of loudspeaker"));
  add(r, "Frame8", -1, P("Единицы измерения", "Measurement units"), "");
  add(r, "Label11", 0, P("Расстояние", "Distance"), "");
  add(r, "Label11", 1, P("Размер элемента", "Element size"), "");
  add(r, "Command6", 0, "", P("Единицы расстояния", "Distance units"));
  add(r, "Command6", 1, "", P("Единицы размеров устройства", "Device size units"));

  // Optimization tab.
  add(r, "Check5", -1, P("Быстрый расчёт", "Fast calc"), P("Более быстрый расчёт", "Faster calculation"));
  add(r, "Check7", -1, P("Широкополосный SPL", "Wide band SPL"),
      P("Уровни звукового давления в широкой полосе частот ",
        "Levels of sound pressure in a wide band of frequencies "));
  // Start and Stop share Command10 with indices 0 and 1 and carry captions only, so their tooltips
  // stay as they are.
  add(r, "Command10", 0, P("Старт", "Start"), "");
  add(r, "Command10", 1, P("Стоп", "Stop"), "");
  add(r, "Command30", 0, P("Применить", "Apply"), "");
  add(r, "Command11", 0, "", P("Вызвать вариант из памяти", "Recall variant from memory"));
  add(r, "Command11", 1, "", P("Занести вариант в память", "Brings variant in memory"));
  add(r, "Command11", 2, "", P("Перебор вариантов", "Touches variants"));
  add(r, "Command11", 3, "", P("Перебор вариантов", "Touches variants"));
  add(r, "Command11", 4, "", P("Очистить память", "Clears memory"));
  add(r, "Command14", 0, "", P("Изменить параметр под физическую модель", "Modify parameter to fit physical model"));
  add(r, "Command14", 1, "", P("Изменить параметр под физическую модель", "Modify parameter to fit physical model"));
  // Each half of the caption holds a CR LF pair, so the label shows two lines in either language.
  add(r, "Command33", -1,
      P("Углы раскрытия заданы вручную в таблице \r\n\"Углы раскрытия\"",
        "Splay angles are set up manually in the table \r\n\"Splay angles\""),
      "");
  add(r, "Label6", -1, P("Память вариантов оптимизации", "Memory of variants of Optimization"),
      P("Варианты конструкции", "Design options"));
  // The caption is a plain text rather than a pair.
  add(r, "Label8", -1, "Wide band continuous SPL", "");
  add(r, "List2", -1, "", P("Непрерывный SPL", "Continuous SPL"));
  add(r, "Picture4", -1, "", P("Экран оптимизации", "Screen of Optimization"));
  add(r, "PictureBliz", -1, "", P("Распределение SPL вдоль поля", "SPL distribution along the field"));

  // Plots and comments tabs.
  add(r, "PictureFrec", -1, "", P("Распределение SPL вдоль поля", "SPL distribution along the field"));
  // Besides the tooltip, this row carries the comment box's font size, 12.
  add(r, "TextComment", -1, "", P("Комментарии или описание системы", "Comments or system description"),
      TextAlso::FontSize, 12);

  // Splay angles tab.
  for (int i = 0; i < 26; ++i) {
    // The 26 hinge labels share one tooltip; only their captions, taken from the line labels,
    // differ by index.
    add(r, "Label2", i, std::string(LabelCaption(LabelFamily::Label2, i)),
        P("Угол раскрытия между модулями", "Splay angle between module"));
  }
  // Plain captions such as "Text Box" and "Check" have no Russian half.
  add(r, "Check6", -1, "Text Box", "");
  add(r, "Command19", -1, "Check",
      P("Проверить, выполняются ли конструктивные ограничения на углы",
        "To check up, whether the constructive restrictions on angles are carried out"));

  // Modules tab.
  struct ModRow {
    // Null when the caption has no Russian wording; the loop then uses the English caption alone.
    const char *captionRu;
    const char *caption;
    const char *tipRu;
    const char *tip;
  };
  // Row i describes Label4 index i, 27 rows in all, and every tip is given in both languages.
  const std::array<ModRow, 27> modRows = {{
      {"Название", "Name", "Название модели устройства", "Device model name"},
      {"H перед", "H front", "Высота передней панели", "Frontal panel height"},
      {"H зад", "H back", "Высота задней панели", "Rear panel height"},
      {"Ширина", "Width", "Ширина передней панели", "Frontal panel width"},
      {"Глубина", "Depth", "Глубина корпуса", "Box depth"},
      {"Поршень", "Piston", "Высота излучающей части", "Radiating section height"},
      {"Вес", "Weight", "Вес", "Weight"},
      {"Y ЦТ", "Y CG", "Расстояние от передней панели до центра тяжести",
       "Distance from the forward panel to a centre of gravity"},
      {"Yo рамы", "Yo bb", "Расстояние от плоскости передней панели до первого отверстия",
       "Distance from the frontal panel plane to the first hole"},
      {"Zo рамы", "Zo bb", "Высота первого отверстия над модулем", "Elevation of the first hole above the module"},
      {"шаг рамы", "step bb", "Расстояние между отверстиями", "Distance between holes"},
      {"N рамы", "N bb", "Число отверстий", "Number of holes"},
      {nullptr, "Yf bb", "Передний край рамы подвеса", "Front edge of the bumper bar"},
      {nullptr, "N/L skyp", "После отверстия / пропуск расстояния", "After the hole / Distance skip"},
      {"Шаг УР", "Step AS", "Шаг изменения угла раскрытия", "Step of splay angle change"},
      {"Макс УР", "Max AS", "Наибольший угол раскрытия", "Maximum splay angle"},
      {"SPL НЧ", "SPL LF", "Наибольший уровень звукового давления на низких частотах",
       "Maximum level of sound pressure at low frequencies"},
      {"SPL ВЧ", "SPL HF", "Наибольший уровень звукового давления на высоких частотах",
       "Maximum level of sound pressure at high frequencies"},
      {"f  разд", "f  div", "Частота раздела", "Crossover frequency"},
      {"Стрела", "Arrow", "Стрела", "Arrow"},
      {nullptr, "Type", "Выбор типа громкоговорителя", "Choice of type of loudspeaker"},
      {nullptr, "Z top", "Высота верха над модулем", "Elevation of the top above the module"},
      {"Вес рамы", "Weight BB", "Вес рамы подвеса", "Weight of Bumper Bar"},
      {"Угол хвоста", "Tail angle", "Угол, под которым висит хвост", "The angle, under which hangs a tail"},
      {"Имя хвоста", "Tail name", "Выбор модели громкоговорителя хвоста ", "Choice of model of loudspeaker of tail "},
      {"Файл PLR", "PLR file", "Файл характеристики направленности", "File of directional characteristic"},
      {"Фирма", "FirmName", "Название бренда или торговой марки фирмы", "Name of Brand or TradeMark de Firma"},
  }};
  for (int i = 0; i < 27; ++i) {
    const ModRow &m = modRows[static_cast<std::size_t>(i)];
    // A null captionRu makes the caption the plain English text, so row 12 gives "Yf bb"; index
    // 26, the last row, is flagged Hidden.
    add(r, "Label4", i, m.captionRu ? P(m.captionRu, m.caption) : std::string(m.caption), P(m.tipRu, m.tip),
        i == 26 ? TextAlso::Hidden : TextAlso::None);
  }
  add(r, "Combo3", -1, "", P("Модель громкоговорителя", "Model of loudspeaker"));
  add(r, "Combo2", -1, "", P("Выбор модели хвоста", "Choice of model of tail"));
  add(r, "Combo4", -1, "", P("Выбор типа громкоговорителя", "Choice of type of loudspeaker"));
  add(r, "Command1", -1, "", P("Схема громкоговорителя", "Scheme of loudspeaker"));
  // Command15 indices 1 to 5 are set here, while index 0 is set among the panel rows further down;
  // the index, not the table position, ties a row to its button.
  add(r, "Command15", 1, P("Сохранить", "Save"), P("Сохранение файла LSPK", "Saving LSPK file"));
  add(r, "Command15", 2, P("Восстановить", "Reload"),
      P("Восстановить из LspkHXQ.datt", "To restore from LspkHXQ.datt"));
  add(r, "Command15", 3, "PLR", P("Просмотр данных PLR", "View the PLR data"));
  add(r, "Command15", 4, "Save As...", "");
  add(r, "Command15", 5, "Cancel", "");
  // The zoom buttons keep their "+" and "-" captions in both languages and share one tooltip.
  add(r, "Command13", 0, "+", P("Масштаб", "Magnitude"));
  add(r, "Command13", 1, "-", P("Масштаб", "Magnitude"));
  add(r, "Command23", -1, "Casse", P("Расщепление", "Splitting"));

  // Panels of the main window.
  add(r, "Frame2", -1, P("---------- Окно конфигурации системы", "---------- System Configuration Window"), "");
  add(r, "Command4", -1, "", P("Вписать в экран", "Fit on Screen"));
  add(r, "SliderValueH", -1, "", P("Сдвиг влево-вправо", "Shift left-right"));
  add(r, "SliderValueV", -1, "", P("Изменение масштаба", "Change of scale"));
  add(r, "Frame6", -1, P("SPL в точке", "SPL in point"), "");
  add(r, "Picture6", -1, "", P("Частотная характеристика в точке", "Frequency response in point"));
  // Both the caption and the tooltip are plain texts.
  add(r, "Command9", 1, "X", "Close SPL");
  add(r, "Command15", 0, "Export", P("Экспорт из файла PLR", "Export from PLR file"));
  add(r, "Check4", -1, "O", P("Из файла", "From file"));
  add(r, "Label18", -1, P("Файл PLR", "File PLR"),
      P("Источник горизонтальной диаграммы направленности", "Source Horizontal polar diagram"));
  add(r, "Picture10", -1, "", P("Альбом снимков", "Album of snapshots"));
  add(r, "Command16", 0, "x", P("Закрыть альбом", "To close an album"));
  add(r, "Command21", 0, "Copy SPL", P("Копировать в буфер обмена", "Copy to clipboard"));
  add(r, "Command21", 1, "Copy Plots", P("Копировать в буфер обмена", "Copy to clipboard"));

  // Menus.
  menu(r, "Menu", 0, P("Файл", "File"));
  // The top-level menus use the indexed Menu control, 0 to 4 from File to Help.
  menu(r, "Menu", 1, P("Вид", "View"));
  menu(r, "Menu", 2, P("Расчёт", "Calculation"));
  menu(r, "Menu", 3, P("Инструменты", "Tools"));
  menu(r, "Menu", 4, P("Помощь", "Help"));
  menu(r, "MenuContinue", -1, P("Продолжить", "Continue"));
  menu(r, "MenuEASE", -1, P("Создать данные Ease", "Create Ease Data"));
  // "Option" is a plain caption, not a pair.
  menu(r, "MenuOption", -1, "Option");
  menu(r, "MenuNouveau", -1, P("Новый", "New"));
  menu(r, "MenuOuvrir", -1, P("Открыть", "Open"));
  menu(r, "MenuDir", -1, P("Окружение", "Environment"));
  // The trailing blank in both halves is kept as part of the caption.
  menu(r, "MenuGarder", -1, P("Сохранить ", "Save "));
  menu(r, "MenuGarderA", -1, P("Сохранить как ...", "Save As ..."));
  menu(r, "MenuDefault", -1, P("Сохранить по умолчанию", "Save as Default"));
  menu(r, "MenuEchange", -1, P("Буфер обмена", "Clipboard"));
  menu(r, "MenuCopie", 0, P("Копировать окно системы", "To copy System window"));
  menu(r, "MenuCopie", 1, P("Копировать окно графиков", "To copy Plots window"));
  menu(r, "MenuCopie", 2, P("Копировать окно частотной характеристики", "To copy Frequency response window"));
  menu(r, "MenuQuitter", -1, P("Выход ", "Exit "));
  menu(r, "MenuDebug", -1, P("Отладка", "Debug"));
  menu(r, "MenuOptimum", -1, P("Вписать в экран", "Fit on screen"));
  menu(r, "MenuClaire", -1, P("Обновить", "Refresh"));
  menu(r, "MenuGrille", -1, P("Сетка", "Grid"));
  menu(r, "MenuDiagramme", -1, P("Диаграмма", "Polar"));
  menu(r, "MenuMassif", -1, P("Массив", "Array"));
  menu(r, "MenuCouverture", -1, P("Вертикальные параметры", "Vertical parameters"));
  menu(r, "MenuLigne", -1, P("Линия", "Line"));
  // Map, Wave, Font and Green Cloud are the menu entries flagged debug-only through D.
  menu(r, "MenuCarte", -1, P("Карта", "Map"), D);
  menu(r, "MenuSpectre", -1, P("Спектр", "Spectrum"));
  menu(r, "MenuStart", -1, P("Карта SPL", "SPL mapping"));
  menu(r, "MenuDistribution", -1, P("Волна", "Wave"), D);
  menu(r, "MenuFas3d", -1, P("Формирование 3d изображения", "Formation 3d of an image"));
  menu(r, "MenuLaboratoire", -1, P("Расщепление", "Splitting"));
  menu(r, "MenuRapport", -1, P("Отчёт", "Report"));
  menu(r, "MenuLiquidateur", -1, P("Удалить отчёт", "Delete Report"));
  menu(r, "MenuModel", -1, P("Модель", "Model"));
  menu(r, "MenuMesure", -1, P("Единицы расстояния", "Distance units"));
  // MenuMM holds the four distance units at indices 0 to 3; MenuMB holds the three element-size
  // units at 0 to 2.
  menu(r, "MenuMM", 0, P("м (метры)", "m (Meters)"));
  menu(r, "MenuMM", 1, P("мс (звуковые миллисекунды)", "ms (Sound Milliseconds)"));
  menu(r, "MenuMM", 2, P("фут (футы)", "ft (Feet)"));
  menu(r, "MenuMM", 3, P("ярд (ярды)", "yd (Yards)"));
  menu(r, "MenuMesureB", -1, P("Единицы размеров элемента", "Element size units"));
  menu(r, "MenuMB", 0, P("см (сантиметры)", "cm (Centimeters)"));
  menu(r, "MenuMB", 1, P("дюйм (дюймы)", "in (Inch)"));
  menu(r, "MenuMB", 2, P("фут (футы)", "ft (Feet)"));
  menu(r, "MenuCoPo", -1, P("Контекст точки", "Point context"));
  // A plain caption of 51 blanks followed by "X", built with the fill constructor; MenuLnClear
  // gets the same text.
  menu(r, "MenuPtClear", -1, std::string(51, ' ') + "X");
  menu(r, "MenuPtBatterie", -1, P("Переместить массив", "Move array"));
  menu(r, "MenuSpl", -1, P("Частотная характеристика", "Frequency response"));
  menu(r, "MenuPtNuage", -1, P("Переместить опорную точку 0 дБ", "Move 0 dB ref.point"));
  menu(r, "MenuMerrteNuage", -1,
       P("Переместить опорную точку 0 дБ на плоскость слушателей", "Move 0 dB ref.point on listening plane"));
  menu(r, "MenuCoLi", -1, P("Контекст линии", "Line context"));
  menu(r, "MenuLnClear", -1, std::string(51, ' ') + "X");
  menu(r, "MenuLnBatterie", -1, P("Переместить и повернуть массив", "Move and rotate array"));
  // Both halves end with "#", and this row adds no plane number.
  menu(r, "MenuLnMenuTribune", -1, P("Переместить плоскость слушателей #", "Move listening plane #"));
  menu(r, "MenuFont", -1, "Font", D);
  menu(r, "MenuContenu", -1, P("Содержание", "Index"));
  menu(r, "MenuNuage", -1, P("Зелёное облако", "Green Cloud"), D);
  menu(r, "MenuPropose", -1, P("О программе", "About"));
  // The finished table is returned by value.
  return r;
}

} // namespace orq
