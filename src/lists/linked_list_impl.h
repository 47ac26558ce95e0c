/*
 * Implements a doubly linked list whose nodes are made in linkBetween and freed in unlink or
 * reset, which keep the end pointers, the count and the modified flag in step.
 * appendInPlaceOfFirst instead relinks a node that already exists. A null prev marks the first
 * node and a null next the last. ListIter holds a bare node pointer, which is left dangling if
 * that node is removed through the list or another iterator; a null pointer means that it has no
 * current element.
 */
#pragma once

// Member definitions of LinkedList and ListIter; included by linked_list.h only.

template <class T>
LinkedList<T>::LinkedList(const LinkedList& other) {
    // A copy of a list with elements starts out modified, whatever the source's flag said, since
    // append sets it.
    for (Node* n = other.head_; n; n = n->next) append(n->value);
}

template <class T>
LinkedList<T>::~LinkedList() {
    reset();
}

template <class T>
void LinkedList<T>::reset() {
    for (Node* n = head_; n;) {
        Node* next = n->next;
        delete n;
        n = next;
    }
    head_ = tail_ = nullptr;
    count_ = 0;
    modified_ = false;
}

// A null before makes the node the new head, a null after the new tail; in an empty list both
// hold. The two must be neighbours, or the nodes between them drop out of the chain.
template <class T>
typename LinkedList<T>::Node* LinkedList<T>::linkBetween(Node* before, Node* after,
                                                         const T& value) {
    // The allocation comes before any link changes, so a failed one returns nullptr with the list
    // as it was.
    Node* node = new (std::nothrow) Node{before, after, value};
    if (!node) return nullptr;
    (before ? before->next : head_) = node;
    (after ? after->prev : tail_) = node;
    ++count_;
    modified_ = true;
    return node;
}

template <class T>
bool LinkedList<T>::prepend(const T& value) {
    return linkBetween(nullptr, head_, value) != nullptr;
}

template <class T>
bool LinkedList<T>::append(const T& value) {
    return linkBetween(tail_, nullptr, value) != nullptr;
}

template <class T>
bool LinkedList<T>::appendInPlaceOfFirst(const T& value) {
    if (!head_) return append(value);
    Node* node = head_;
    node->value = value;
    // A single element is already the last; relinking it would set head_ to null and then write
    // through it. Otherwise A B C becomes B C A, with count_ unchanged.
    if (node != tail_) {
        head_ = node->next;
        head_->prev = nullptr;
        node->prev = tail_;
        node->next = nullptr;
        tail_->next = node;
        tail_ = node;
    }
    modified_ = true;
    return true;
}

template <class T>
typename LinkedList<T>::Node* LinkedList<T>::nodeAt(int i) const {
    if (i < 0 || i >= count_) throw Range{};
    Node* n;
    // With five elements, 0 and 1 are reached from the head; 2 takes two steps back from the tail
    // and 4 none.
    if (i < count_ / 2) {
        n = head_;
        while (i-- > 0) n = n->next;
    } else {
        n = tail_;
        for (int back = count_ - 1 - i; back > 0; --back) n = n->prev;
    }
    return n;
}

template <class T>
T& LinkedList<T>::at(int i) {
    return nodeAt(i)->value;
}

template <class T>
T LinkedList<T>::at(int i) const {
    return nodeAt(i)->value;
}

template <class T>
void LinkedList<T>::removeAt(int i) {
    unlink(nodeAt(i));
}

template <class T>
bool LinkedList<T>::contains(const T& value) const {
    for (Node* n = head_; n; n = n->next)
        if (n->value == value) return true;
    return false;
}

template <class T>
void LinkedList<T>::unlink(Node* node) {
    (node->prev ? node->prev->next : head_) = node->next;
    (node->next ? node->next->prev : tail_) = node->prev;
    delete node;
    --count_;
    modified_ = true;
}

template <class T>
void ListIter<T>::first() {
    if (list_) current_ = list_->head_;
}

template <class T>
void ListIter<T>::last() {
    if (list_) current_ = list_->tail_;
}

template <class T>
void ListIter<T>::next() {
    // Stepping past the last element leaves current_ null, and previous() cannot come back from
    // there; first() or last() can.
    if (current_) current_ = current_->next;
}

template <class T>
void ListIter<T>::previous() {
    if (current_) current_ = current_->prev;
}

template <class T>
T& ListIter<T>::current() const {
    if (!current_) {
        if (list_) throw EndOfList{};
        throw Undefined{};
    }
    return current_->value;
}

template <class T>
bool ListIter<T>::find(const T& value) {
    if (!list_) throw Undefined{};
    for (auto* n = list_->head_; n; n = n->next) {
        if (n->value == value) {
            current_ = n;
            return true;
        }
    }
    return false;
}

// Both keep the iterator where it is, except at the list's ends or with no current element,
// where the new element goes to that end and becomes current.
template <class T>
bool ListIter<T>::insertAfter(const T& value) {
    if (!list_) throw Undefined{};
    if (!current_ || current_ == list_->tail_) {
        auto* node = list_->linkBetween(list_->tail_, nullptr, value);
        if (node) current_ = node;
        return node != nullptr;
    }
    return list_->linkBetween(current_, current_->next, value) != nullptr;
}

template <class T>
bool ListIter<T>::insertBefore(const T& value) {
    if (!list_) throw Undefined{};
    if (!current_ || current_ == list_->head_) {
        auto* node = list_->linkBetween(nullptr, list_->head_, value);
        if (node) current_ = node;
        return node != nullptr;
    }
    return list_->linkBetween(current_->prev, current_, value) != nullptr;
}

template <class T>
void ListIter<T>::remove() {
    if (!list_) throw Undefined{};
    if (!current_) throw EndOfList{};
    auto* old = current_;
    // Chosen before unlink deletes the node: the next element, at the end the previous one, and
    // null once the list is empty.
    current_ = old->next ? old->next : old->prev;
    list_->unlink(old);
}
