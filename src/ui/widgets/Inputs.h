#pragma once

#include "ui/Words.h"
#include "ui/components/CheckboxBase.h"
#include "ui/components/Tabs.h"
#include "ui/components/TextboxBase.h"
#include "ui/layout/TSprite.h"
#include "ui/lists/DropdownBase.h"

// The makers of the standard input widgets. The caller adds the widget's node to the tree.

namespace tolvy {

/// Check boxes and switches.
class Checkboxes {
public:
    using OnChange = std::function<void(bool checked)>;

    /// A box that starts checked reports that at once.
    static CheckboxBase* create(const PictureName& unchecked, const PictureName& checked, bool overlay, bool isChecked,
                                OnChange onChange);
    static CheckboxBase* overlay(const PictureName& unchecked, const PictureName& checked, bool isChecked,
                                 OnChange onChange);
    static CheckboxBase* twoStates(const PictureName& unchecked, const PictureName& checked, bool isChecked,
                                   OnChange onChange);
    static CheckboxBase* slide(bool isChecked, OnChange onChange);
    static CheckboxBase* check(const Words& label, bool isChecked, OnChange onChange);
};

/// Boxes to type in.
class Textboxes {
public:
    static TextboxBase* create(Node* background, Margins margins, const Words& placeholder);
    /// A width of 0 is the picture's.
    static TextboxBase* simple(const Words& placeholder, float width = 0);
    static TextboxBase* searchBox(const Words& placeholder, float width, Callback onClear = {});
};

/// Lists that drop down from a header.
class Dropdowns {
public:
    static DropdownBase* create(float width, int visibleRows);
};

/// Bars of tabs.
class Menus {
public:
    /// The standard tab bar.
    static Tabs* simple(float fontSize, float tabWidth = 0, bool decorated = false);
};

} // namespace tolvy
