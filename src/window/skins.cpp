// Showing a modifier combination's skin over the plain keypad, ending a
// modifier, and suspending the skins while program mode or the memory array
// is on.
#include "keypads/skins_tables.h"
#include "window/frm_ostrel.h"

#include <QFont>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

namespace vel {

namespace {

StoredFont storedFontOfFamily(const QString &family)
{
    if (family == QLatin1String("Symbol"))
        return StoredFont::Symbol;
    if (family == QLatin1String("Terminal"))
        return StoredFont::Terminal;
    return StoredFont::Plain;
}

// What a button shows: enough to put the plain face back, and to tell
// whether a builder has laid a new face since the skin was applied.
struct Look {
    QString stored;
    QString text;
    QString accessible;
    QFont font;
    bool hidden = false;

    static Look of(const QPushButton *b)
    {
        return {storedCaption(b), b->text(), b->accessibleName(), b->font(), b->isHidden()};
    }
    bool sameAs(const QPushButton *b) const
    {
        return stored == storedCaption(b) && text == b->text() && font == b->font() && hidden == b->isHidden();
    }
    void layOn(QPushButton *b) const
    {
        b->setFont(font);
        b->setProperty("storedCaption", stored);
        b->setText(text);
        changeAccessibleName(b, accessible);
        b->setVisible(!hidden);
    }
};

} // namespace

struct frm_Ostrel::SkinState {
    int keypad = -1;
    int code = 0;                 // the skin last laid
    std::array<Look, 24> plain;  // the face under the skin
    std::array<Look, 24> skinned; // the face the skin left
};

void frm_Ostrel::ShowSkin(int code)
{
    if (code >= Mod::Shift && code <= Mod::ShiftCtrlAlt)
        applySkin(code);
}

void frm_Ostrel::applySkin(int code)
{
    const VarPub &v = vp_;
    if (!keypadHasSkins(v.KeypadId) || v.ProgramModeOn || v.MemoryArrayMode || v.TablesActive)
        return;
    if (!skinState_)
        skinState_ = std::make_shared<SkinState>();
    SkinState &s = *skinState_;

    // A skin is always laid over the plain face: a button that still shows
    // the last skin gets the face under it back first; a button laid anew
    // since (by a builder) shows its plain face already.
    const bool sameKeypad = s.keypad == v.KeypadId;
    for (int i = 0; i < 24; ++i) {
        QPushButton *b = cmdFunctions[size_t(i)];
        if (sameKeypad && s.skinned[size_t(i)].sameAs(b))
            s.plain[size_t(i)].layOn(b);
        else
            s.plain[size_t(i)] = Look::of(b);
    }
    s.keypad = v.KeypadId;
    s.code = code;

    for (int i = 0; i < 24; ++i) {
        QPushButton *b = cmdFunctions[size_t(i)];
        const SkinCell c = skinCell(v, v.KeypadId, i, code);
        if (c.kind == SkinCell::Hidden) {
            b->setVisible(false);
        } else if (c.kind == SkinCell::Change) {
            QFont f = b->font();
            if (c.font)
                f.setFamily(QString::fromLatin1(c.font));
            if (c.size)
                f.setPointSize(c.size);
            b->setFont(f);
            const QString stored = c.caption ? QString::fromUtf8(c.caption) : storedCaption(b);
            setStoredCaption(b, stored, storedFontOfFamily(f.family()));
        }
        s.skinned[size_t(i)] = Look::of(b);
    }
}

int frm_Ostrel::skinShown() const
{
    // The keys show the skin last laid until a face is laid over it.
    const VarPub &v = vp_;
    if (!skinState_ || skinState_->keypad != v.KeypadId)
        return 0;
    const SkinState &s = *skinState_;
    bool changed = false;
    for (int i = 0; i < 24; ++i) {
        const QPushButton *b = cmdFunctions[size_t(i)];
        if (!s.skinned[size_t(i)].sameAs(b))
            return 0;
        changed = changed || !s.plain[size_t(i)].sameAs(b);
    }
    return changed ? s.code : 0;
}

void frm_Ostrel::EndModifier()
{
    VarPub &v = vp_;
    v.ShiftState = 0;
    // A latched on-screen modifier is released too, or the keyboard would
    // stay ignored after the option dialog.
    if (v.ModifierLatched) {
        v.ModifierLatched = false;
        const QSignalBlocker block(optKey[7]);
        optKey[7]->setChecked(true);
    }
    RestoreKeypad();
    SetModifierIndicators(0);
}

void frm_Ostrel::SuspendSkins()
{
    VarPub &v = vp_;
    if (!v.SkinsOff) {
        v.SkinsOff = true;
        SkinsSuspended = true;
    } else if (SkinsSuspended) {
        v.SkinsOff = false;
        SkinsSuspended = false;
    }
}

void frm_Ostrel::EndSkinSuspension()
{
    VarPub &v = vp_;
    if (SkinsSuspended && !v.ProgramModeOn && !v.MemoryArrayMode) {
        v.SkinsOff = false;
        SkinsSuspended = false;
    }
}

} // namespace vel
