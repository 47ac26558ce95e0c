#pragma once

#include <new>
#include <string>

// The histories' containers: doubly linked lists with remembered positions.
// The member definitions follow in linked_list_impl.h (lists layer).

using String = std::string;

template <class T>
class LinkedList {
  public:
    struct Exception {};
    struct Range : Exception {};

    struct Node {
        Node* prev;
        Node* next;
        T value;
    };

    LinkedList() = default;
    LinkedList(const LinkedList& other);
    LinkedList& operator=(const LinkedList&) = delete;
    ~LinkedList();

    bool prepend(const T& value);
    bool append(const T& value);
    // Appends value in the node of the first element, which leaves the list: a bounded history
    // that keeps its length, without a node freed and another made. On an empty list, append.
    // An iterator on the first element is then on the new last one.
    bool appendInPlaceOfFirst(const T& value);
    // Positions are reached from the nearer end, so the newest entries cost the same at any
    // length.
    T& at(int i);
    T at(int i) const;
    void removeAt(int i);
    bool contains(const T& value) const;
    // Back to a new, unmodified list (a fresh start for tests).
    void reset();

    int count() const { return count_; }
    Node* head() const { return head_; }
    Node* tail() const { return tail_; }
    // Set by every addition or removal, never cleared (the input history is saved only then).
    bool modified() const { return modified_; }

  private:
    template <class>
    friend class ListIter;
    Node* linkBetween(Node* before, Node* after, const T& value);
    Node* nodeAt(int i) const;
    void unlink(Node* node);
    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    int count_ = 0;
    bool modified_ = false;
};

template <class T>
class ListIter {
  public:
    struct Exception {};
    struct Undefined : Exception {};
    struct EndOfList : Exception {};

    ListIter() = default;
    explicit ListIter(LinkedList<T>& list) : list_(&list), current_(list.head()) {}

    void first();
    void last();
    void next();
    void previous();
    ListIter& operator++() {
        next();
        return *this;
    }
    ListIter& operator--() {
        previous();
        return *this;
    }
    bool valid() const { return current_ != nullptr; }
    T& current() const;
    bool find(const T& value);
    bool insertBefore(const T& value);
    bool insertAfter(const T& value);
    void remove();

  private:
    LinkedList<T>* list_ = nullptr;
    typename LinkedList<T>::Node* current_ = nullptr;
};

using NumList = LinkedList<double>;
using StrList = LinkedList<String>;
using NumListIter = ListIter<double>;
using StrListIter = ListIter<String>;

#include "lists/linked_list_impl.h"
