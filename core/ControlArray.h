#pragma once
// A control array: element 0 is a hidden template on the screen, and elements
// 1, 2, … are loaded from it at run time and unloaded again when a problem is
// left. A loaded element looks like the template but starts hidden, so the
// caller places it first and then shows it.
#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <type_traits>

template <typename T>
class ControlArray {
    static_assert(std::is_base_of_v<QWidget, T>);

public:
    ControlArray() = default;
    ControlArray(const ControlArray &) = delete;
    ControlArray &operator=(const ControlArray &) = delete;

    // Element 0; its objectName becomes e.g. "lblnum(0)".
    void SetTemplate(T *element0, const QString &name)
    {
        name_ = name;
        element0->setObjectName(ElementName(0));
        elements_[0] = element0;
    }
    // Runs for every element loaded (to connect its signals).
    void OnLoad(std::function<void(T *, int)> hook) { onLoad_ = std::move(hook); }

    const QString &Name() const { return name_; }
    QString ElementName(int i) const { return QStringLiteral("%1(%2)").arg(name_).arg(i); }

    // The loaded element i, or nullptr.
    T *operator[](int i) const
    {
        auto it = elements_.find(i);
        return it == elements_.end() ? nullptr : it->second.data();
    }
    bool Exists(int i) const { return (*this)[i] != nullptr; }
    // Elements loaded, the template included.
    int Count() const
    {
        int n = 0;
        for (const auto &e : elements_)
            n += e.second ? 1 : 0;
        return n;
    }

    // Loads element i as a copy of element 0. An element that is loaded
    // already is returned as it stands rather than made twice.
    T *Load(int i)
    {
        if (T *existing = (*this)[i])
            return existing;
        T *source = (*this)[0];
        if (!source || i <= 0)
            return nullptr;
        auto *element = new T(source->parentWidget());
        CopyLook(source, element);
        element->setObjectName(ElementName(i));
        element->hide();
        elements_[i] = element;
        if (onLoad_)
            onLoad_(element, i);
        return element;
    }

    // Unloads element i; element 0 and elements not loaded are left alone.
    void Unload(int i)
    {
        if (i <= 0)
            return;
        auto it = elements_.find(i);
        if (it == elements_.end())
            return;
        if (T *element = it->second.data()) {
            // Deleted later: the element may be the button whose click is still
            // being handled (a read-out lets events run before it returns).
            element->hide();
            element->setObjectName(QString());
            element->deleteLater();
        }
        elements_.erase(it);
    }
    void UnloadRange(int first, int last)
    {
        for (int i = first; i <= last; ++i)
            Unload(i);
    }
    void UnloadAll()
    {
        while (elements_.size() > 1 || (elements_.size() == 1 && elements_.begin()->first != 0))
            Unload(elements_.rbegin()->first);
    }

private:
    static void CopyLook(const T *from, T *to)
    {
        to->resize(from->size());
        to->setFont(from->font());
        to->setPalette(from->palette());
        to->setStyleSheet(from->styleSheet());
        to->setAutoFillBackground(from->autoFillBackground());
        to->setCursor(from->cursor());
        to->setToolTip(from->toolTip());
        to->setEnabled(from->isEnabled());
        to->setProperty("mark", from->property("mark"));
        to->setProperty("picture", from->property("picture"));
        to->setProperty("autoSize", from->property("autoSize"));
        if constexpr (std::is_base_of_v<QFrame, T>) {
            to->setFrameShape(from->frameShape());
            to->setFrameShadow(from->frameShadow());
            to->setLineWidth(from->lineWidth());
        }
        if constexpr (std::is_base_of_v<QLabel, T>) {
            to->setAlignment(from->alignment());
            to->setScaledContents(from->hasScaledContents());
            to->setWordWrap(from->wordWrap());
            to->setPixmap(from->pixmap());
            if (from->pixmap().isNull())
                to->setText(from->text());
        }
        if constexpr (std::is_base_of_v<QAbstractButton, T>) {
            to->setText(from->text());
            to->setIcon(from->icon());
            to->setIconSize(from->iconSize());
            to->setFocusPolicy(from->focusPolicy());
        }
        if constexpr (std::is_base_of_v<QPushButton, T>)
            to->setFlat(from->isFlat());
    }

    QString name_;
    std::map<int, QPointer<T>> elements_;
    std::function<void(T *, int)> onLoad_;
};
