/*
 * Runs the Spelling Options sheet, whose three pages work on one CSpellContext that they hold by
 * reference. Picking a dictionary or editing the user's word list acts on that context at once,
 * while the correction boxes are only read when RCorrectionMethods::Apply collects them. After a
 * choice, the dictionary page refills its lists from what the context has open, so the selection
 * shows the real state even when a file was refused. RunSpellingOptions shows the sheet, applies
 * the boxes on OK and then saves the settings.
 */
#include "spell/SpellOptions.h"

#include "platform/files/Paths.h"
#include "spell/SpellContext.h"
#include "support/IniFile.h"
#include "support/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>

namespace kvx {
namespace {

// The ampersand in `text` marks the key that moves the focus to `buddy`. The label is made without
// a parent and gets one when it is added to a page's layout.
QLabel* BuddyLabel(const char* text, QWidget* buddy)
{
    auto* label = new QLabel(QString::fromLatin1(text));
    label->setBuddy(buddy);
    return label;
}

/// The files of the program directory that end in `extension`, whatever its case, hidden ones left out, in the order
/// of a sorted list.
QStringList ProgramFiles(QStringView extension)
{
    // An empty program directory is read as the current one.
    const QString folder = GetProgramDirectory();
    QStringList names;
    // The constructor and increment both report here instead of throwing. A folder that cannot be
    // read gives an empty list, and an error midway ends the loop with the names found so far.
    std::error_code error;
    std::filesystem::directory_iterator entry(PathToNative(folder.isEmpty() ? QStringLiteral(".") : folder).constData(),
                                              error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const QString name = PathFromNative(entry->path().filename().c_str());
        // Kept apart from `error`, so that an entry whose kind cannot be told is left out without
        // ending the loop.
        std::error_code kind;
        if (!name.startsWith(u'.') && name.endsWith(extension, Qt::CaseInsensitive) && entry->is_regular_file(kind))
            names += name;
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

// The speller takes a plain pointer to the path. Callers use constData() inside the same call
// expression, because the returned bytes are gone after it.
QByteArray NativePath(const QString& path)
{
    return PathToNative(ResolvePath(path));
}

} // namespace

// The first four codes are findings about the word and are worded here; any other code takes the
// context's error text.
QString CheckStatusText(std::int32_t code)
{
    switch (code) {
    case SPELLER_OK:
        return QStringLiteral("Spelling is correct.");
    case SPELLER_WORD_NOT_FOUND:
        return QStringLiteral("Unknown word.");
    case SPELLER_WORD_TOO_LONG:
        return QStringLiteral("The word is too long.");
    case SPELLER_REPEATED_WORD:
        return QStringLiteral("Repeated word.");
    default:
        return CSpellContext::GetErrorText(code);
    }
}

void RunSpellingOptions(QWidget* owner, CSpellContext& context, const QString& word)
{
    CSpellOptionPropSheet sheet(owner, context, word);
    // Cancel skips both the correction bits and the save, but a dictionary opened or a word added
    // meanwhile stays in the context.
    if (!sheet.DoModal())
        return;
    (void)sheet.Methods().Apply();
    // Saved now rather than when the context closes, so that the user learns at once when the choice will not outlast
    // the session.
    if (!context.SaveSettings())
        SettingsNotSavedMessageBox(owner);
}

// Dictionary Selection

RDictionary::RDictionary(CSpellContext& context)
    : CPropertyPage(QStringLiteral("Dictionary Selection")), m_context(context), m_folder(new QLabel),
      m_language(new QLabel), m_main(new QComboBox), m_user(new QComboBox)
{
    // The widgets were created without a parent. Adding them to the layout of this page makes the
    // page their parent, so it deletes them.
    auto* grid = new QGridLayout(this);
    // Without this, a QLabel guesses the format and could take a folder or language name for
    // markup.
    m_folder->setTextFormat(Qt::PlainText);
    m_language->setTextFormat(Qt::PlainText);
    grid->addWidget(m_folder, 0, 0, 1, 2);
    grid->addWidget(BuddyLabel("&Language dictionary:", m_main), 1, 0);
    grid->addWidget(m_language, 1, 1);
    grid->addWidget(m_main, 2, 0);
    grid->addWidget(BuddyLabel("&User dictionary:", m_user), 3, 0);
    grid->addWidget(m_user, 4, 0);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);
    m_main->setMinimumContentsLength(24);
    m_user->setMinimumContentsLength(24);
    // Only the user's choice opens a dictionary, not the refills.
    connect(m_main, &QComboBox::activated, this, &RDictionary::OnSelChangeMainDictionary);
    connect(m_user, &QComboBox::activated, this, &RDictionary::OnSelChangeUserDictionary);
}

// The lists are filled when the dialog starts, not in the constructor, so they show the files and
// dictionaries of that moment.
void RDictionary::OnInitDialog()
{
    FillLists();
    UpdateLanguage();
}

void RDictionary::FillLists()
{
    m_main->clear();
    m_user->clear();
    m_main->addItems(ProgramFiles(u".spl"));
    QStringList lists = ProgramFiles(u".dct");
    // The skip list is the speller's own, whatever case it was stored in.
    lists.removeIf([](const QString& name) { return name.compare(u"skiplist.dct", Qt::CaseInsensitive) == 0; });
    m_user->addItems(lists);
    m_folder->setText(QDir::toNativeSeparators(GetProgramDirectory()));

    // Selects the entry for the file name at the end of `path`, which may use either kind of
    // slash: "lists\my.dct" looks for "my.dct". Case is ignored, since MatchCaseSensitive is not
    // asked for. An empty path, or a name that is not listed, leaves nothing selected.
    const auto select = [](QComboBox& list, const QString& path) {
        const QString name = path.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
        list.setCurrentIndex(name.isEmpty() ? -1 : list.findText(name, Qt::MatchStartsWith));
    };
    select(*m_main, m_context.IsOpen() ? m_context.GetMainDictionary().GetPath() : QString());
    const CSpellUserDictionary& user = m_context.GetUserDictionary(CSpellContext::UserListSlot);
    select(*m_user, user.IsOpen() ? user.GetPath() : QString());
}

void RDictionary::UpdateLanguage()
{
    // The refill has to come first, because it sets the index tested below from the dictionary
    // that is open. An index below zero means that none is open or that its file is not in the
    // list.
    FillLists();
    if (m_main->currentIndex() >= 0) {
        m_language->setText(SpellerLanguageName(m_context.GetMainDictionary().GetLanguage()));
    } else {
        m_main->setCurrentIndex(-1);
        m_language->setText(QStringLiteral("None"));
    }
    SetModified(false);
}

void RDictionary::OnSelChangeMainDictionary(int index)
{
    const QString folder = GetProgramDirectory();
    // The name is joined without a separator, so the program directory has to end in one. The path
    // is also built before UpdateLanguage, whose refill may give `index` another meaning.
    const QString path = folder + m_main->itemText(index);
    std::int32_t info = 0;
    // A file that is no dictionary is passed over; the refill shows what is open.
    if (speller::VerifyMainDictionary(NativePath(path).constData(), &info) == SPELLER_OK &&
        m_context.GetMainDictionary().Open(path) == SPELLER_OK) {
        // Reached only when the file was verified and opened; after a failure of either, the
        // folder and the user dictionaries are left as they were.
        m_context.GetMainDictionary().SetFolder(folder);
        (void)m_context.OpenUserDictionaries();
    }
    UpdateLanguage();
}

void RDictionary::OnSelChangeUserDictionary(int index)
{
    // A file that fails the check leaves the open list in its slot, and the refill then selects
    // that list again.
    const QString path = GetProgramDirectory() + m_user->itemText(index);
    if (speller::VerifyUserDictionary(NativePath(path).constData()) == SPELLER_OK)
        (void)m_context.OpenUserDictionaryAt(path, SPELLER_WORD_LIST, CSpellContext::UserListSlot);
    UpdateLanguage();
}

// Correction Options

RCorrectionMethods::RCorrectionMethods(CSpellContext& context, std::int32_t bits)
    : CPropertyPage(QStringLiteral("Correction Options")), m_context(context)
{
    // The table needs one row for each element of m_methods, because the loop below runs over that
    // array and indexes both.
    struct MethodBox {
        const char* text;
        std::int32_t bit;
    };
    // Three columns of three, as the boxes have always stood. Wild cards and Anagrams are one method.
    const MethodBox boxes[] = {
        {"&Case accent", 0x10},       {"&Phonetic alternatives", 0x20},
        {"Type &alternatives", 0x04}, {"Typo &transpositions", 0x08},
        {"&Run on words", 0x02},      {"&User alternatives", 0x40},
        {"&OCR rules", 0x80},         {"&Wild cards", 0x01},
        {"A&nagrams", 0x01},
    };
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Options"));
    auto* grid = new QGridLayout(group);
    for (std::size_t index = 0; index < m_methods.size(); ++index) {
        auto* box = new QCheckBox(QString::fromLatin1(boxes[index].text));
        // For example, bits 0x24 tick "Phonetic alternatives" (0x20) and "Type alternatives"
        // (0x04).
        box->setChecked((bits & boxes[index].bit) != 0);
        // The boxes run down the columns: index 5 goes to row 2, column 1.
        grid->addWidget(box, static_cast<int>(index % 3), static_cast<int>(index / 3));
        m_methods[index] = {box, boxes[index].bit};
    }
    layout->addWidget(group);
    layout->addStretch(1);
}

std::int32_t RCorrectionMethods::Apply()
{
    // Starts from zero, so a bit that no box stands for is dropped. Wild cards and Anagrams share
    // 0x01, which stays set while either of them is checked.
    std::int32_t bits = 0;
    for (const Method& method : m_methods) {
        if (method.box->isChecked())
            bits |= method.bit;
    }
    m_context.SetCorrectionMethods(bits);
    SetModified(false);
    return bits;
}

QCheckBox* RCorrectionMethods::Box(const QString& text) const
{
    for (const Method& method : m_methods) {
        if (method.box->text() == text)
            return method.box;
    }
    return nullptr;
}

// Edit User Dictionary

REditUser::REditUser(CSpellContext& context, const QString& word)
    : CPropertyPage(QStringLiteral("Edit User Dictionary")), m_context(context), m_initialWord(word),
      m_word(new QLineEdit), m_list(new QListWidget), m_check(new QPushButton(QStringLiteral("&Check"))),
      m_add(new QPushButton(QStringLiteral("&Add..."))), m_remove(new QPushButton(QStringLiteral("&Remove"))),
      m_status(new QLabel)
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(BuddyLabel("&Word:", m_word), 0, 0);
    grid->addWidget(m_word, 0, 1);
    grid->addWidget(m_check, 0, 2);
    grid->addWidget(BuddyLabel("&User list:", m_list), 1, 0, 1, 2);
    // The list spans rows 2 to 4 and only row 4 stretches, so the list grows while the buttons
    // beside it stay at the top.
    grid->addWidget(m_list, 2, 0, 3, 2);
    grid->addWidget(m_add, 2, 2);
    grid->addWidget(m_remove, 3, 2);
    grid->addWidget(m_status, 5, 0, 1, 3);
    grid->setRowStretch(4, 1);
    m_status->setTextFormat(Qt::PlainText);
    connect(m_list, &QListWidget::currentRowChanged, this, &REditUser::OnSelChangeList);
    connect(m_check, &QPushButton::clicked, this, &REditUser::OnCheckWord);
    connect(m_add, &QPushButton::clicked, this, &REditUser::OnAddWord);
    connect(m_remove, &QPushButton::clicked, this, &REditUser::OnRemoveWord);
}

void REditUser::OnInitDialog()
{
    // FillList puts the first word of the list into the Word box, so the initial word has to be
    // set after it.
    FillList();
    OnSelChangeList();
    if (!m_initialWord.isEmpty())
        m_word->setText(m_initialWord);
}

void REditUser::FillList()
{
    // Clearing the list and setting the row would each run OnSelChangeList halfway through the
    // refill. The signals stay blocked to the end of the method, which is why it makes that call
    // itself.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_list->hide();
    if (m_context.IsUserDictionaryOpen(CSpellContext::UserListSlot)) {
        // The speller moves this on to the next word at each call; the list is read from 0 until a
        // call returns something other than SPELLER_OK.
        std::int32_t index = 0;
        std::int32_t code = SPELLER_OK;
        for (;;) {
            // A fresh zeroed buffer for each word, so nothing of a longer word before it is left
            // behind.
            std::array<char, SPELLER_WORD_BUFFER> word{};
            std::int32_t first = 0;
            std::int32_t second = 0;
            std::int32_t third = 0;
            const std::int32_t before = index;
            code = m_context.GetUserWordAt(CSpellContext::UserListSlot, &index, word.data(), &first, &second, &third);
            if (code != SPELLER_OK)
                break;
            m_list->addItem(FromSpellerText(word.data()));
            // A speller that answers without moving on would be asked for ever.
            if (index == before)
                break;
        }
        // The two alternates codes count as the ordinary end of the list. SPELLER_OK is left here
        // only when the speller stopped moving on.
        if (code != SPELLER_OK && code != SPELLER_ALTERNATE_RETURNED && code != SPELLER_NO_MORE_ALTERNATES)
            m_status->setText(CSpellContext::GetErrorText(code));
        if (m_list->count() > 0)
            m_list->setCurrentRow(0);
    }
    m_list->show();
    OnSelChangeList();
}

void REditUser::OnSelChangeList()
{
    const bool hasWords = m_list->count() > 0;
    // An empty list leaves the Word box alone, so a word typed there survives a refill that finds
    // nothing.
    if (hasWords && m_list->currentItem() && !m_list->currentItem()->text().isEmpty())
        m_word->setText(m_list->currentItem()->text());
    m_remove->setEnabled(hasWords);
}

void REditUser::OnAddWord()
{
    const std::int32_t code =
        m_context.AddUserWordAt(CSpellContext::UserListSlot, ToSpellerText(m_word->text()).constData(), 0, 1, nullptr);
    m_status->setText(code == SPELLER_OK ? QStringLiteral("The word has been added.")
                                         : CSpellContext::GetErrorText(code));
    // Reading the list again shows the word where the speller keeps it. It also selects the first
    // row, whose word then replaces the one just typed.
    FillList();
    SetModified(false);
}

void REditUser::OnRemoveWord()
{
    if (m_context.IsUserDictionaryOpen(CSpellContext::UserListSlot) && m_list->currentItem()) {
        // A copy is needed, because FillList deletes the item that holds the text.
        const QString word = m_list->currentItem()->text();
        if (!word.isEmpty()) {
            // This lasts only when the list ends up empty; otherwise the refill puts the first
            // remaining word here.
            m_word->setText(word);
            const std::int32_t code =
                m_context.DeleteUserWordAt(CSpellContext::UserListSlot, ToSpellerText(word).constData());
            FillList();
            // Set after FillList, which may write an error of its own to the same line.
            m_status->setText(code == SPELLER_OK ? QStringLiteral("The word has been removed.")
                                                 : CSpellContext::GetErrorText(code));
        }
    }
    SetModified(false);
}

void REditUser::OnCheckWord()
{
    m_status->setText(QStringLiteral("Checking spelling..."));
    // An empty box is answered here without asking the speller.
    if (m_word->text().isEmpty()) {
        m_status->setText(QStringLiteral("Unknown word."));
    } else {
        // The call needs places for these, but only its status is used, as the box holds a single
        // word.
        std::int32_t offset = 0;
        std::int32_t length = 0;
        std::int32_t third = 0;
        m_status->setText(
            CheckStatusText(m_context.CheckText(ToSpellerText(m_word->text()).constData(), &offset, &length, &third)));
    }
    SetModified(false);
}

// The sheet

CSpellOptionPropSheet::CSpellOptionPropSheet(QWidget* owner, CSpellContext& context, const QString& word)
    : CPropertySheet(QStringLiteral("Spelling Options"), owner)
{
    AddPage<RDictionary>(context);
    // Kept so that OK and Apply can reach the boxes; the page starts from the bits the context
    // holds now.
    m_methods = &AddPage<RCorrectionMethods>(context, context.GetCorrectionMethods());
    AddPage<REditUser>(context, word);
}

// Hands the bits to the context without saving them. RunSpellingOptions saves after OK.
void CSpellOptionPropSheet::OnApplyNow()
{
    (void)m_methods->Apply();
}

} // namespace kvx
