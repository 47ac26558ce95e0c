/*
 * Exercises a doubly linked list and its iterator on number and string elements: access by
 * position, removal, copying, the change flag, and where an iterator stands after elements come
 * and go around it. Most tests build a list, change it directly or through an iterator, and pass
 * it to checkedElements, which verifies the links in both directions before returning the values
 * to compare. An iterator works on the very list it was built from, so a change made through it is
 * read back from that list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lists/linked_list.h"

namespace {

// Walks the list both ways and checks the links agree with count. A walk stops one node past
// count, so that a link that loops fails the test instead of hanging it.
template <class T>
std::vector<T> checkedElements(const LinkedList<T>& list) {
    std::vector<T> forward, backward;
    // Trails the walk by one node, so it is what each prev must equal: null at the head, then the
    // node before. After the walk it must be the tail, which is null for an empty list.
    const typename LinkedList<T>::Node* last = nullptr;
    // With a count of 3 the bound is 4. A stray fourth node is still collected, and the size check
    // at the end then reports 4 against 3.
    const std::size_t bound = static_cast<std::size_t>(list.count()) + 1;
    for (auto* n = list.head(); n && forward.size() < bound; n = n->next) {
        // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and so do
        // not compile in a function that returns one.
        EXPECT_EQ(n->prev, last);
        forward.push_back(n->value);
        last = n;
    }
    EXPECT_EQ(list.tail(), last);
    // Inserting at the front turns the walk from tail to head back into list order, so the two
    // vectors can be compared directly.
    for (auto* n = list.tail(); n && backward.size() < bound; n = n->prev)
        backward.insert(backward.begin(), n->value);
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(static_cast<int>(forward.size()), list.count());
    return forward;
}

NumList numbers(std::initializer_list<double> values) {
    NumList list;
    for (double v : values) list.append(v);
    return list;
}

using Values = std::vector<double>;

TEST(NumList, PositionsOutsideTheListThrowRange) {
    NumList empty;
    EXPECT_THROW(empty.at(0), NumList::Range);
    EXPECT_THROW(empty.removeAt(0), NumList::Range);
    NumList list = numbers({1, 2, 3});
    const NumList& constant = list;
    // One position below the list, the first one past its end (equal to the count), and one far
    // beyond.
    for (int bad : {-1, 3, 1000}) {
        EXPECT_THROW(list.at(bad), NumList::Range) << bad;
        // EXPECT_THROW passes for whatever a handler of the named type catches, so types derived
        // from Exception are accepted here too.
        EXPECT_THROW(constant.at(bad), NumList::Exception) << bad;
        EXPECT_THROW(list.removeAt(bad), NumList::Range) << bad;
    }
    // The refused calls must not have removed or changed an element.
    EXPECT_EQ(checkedElements(list), (Values{1, 2, 3}));
    EXPECT_EQ(constant.at(2), 3);
}

TEST(NumList, AddRemoveAndSearch) {
    NumList list;
    list.append(2);
    list.prepend(1);
    list.append(3);
    EXPECT_EQ(checkedElements(list), (Values{1, 2, 3}));
    // On a list that is not const, at gives a reference into the node, so the assignment
    // overwrites 2 and the search for 2 below fails.
    list.at(1) = 20;
    EXPECT_TRUE(list.contains(20));
    EXPECT_FALSE(list.contains(2));
    list.removeAt(0);
    EXPECT_EQ(checkedElements(list), (Values{20, 3}));
    // Position 1 has to go first: once position 0 is removed, a single element is left and
    // position 1 would throw Range.
    list.removeAt(1);
    list.removeAt(0);
    EXPECT_EQ(checkedElements(list), Values{});
    EXPECT_EQ(list.head(), nullptr);
}

TEST(NumList, CopyIsIndependent) {
    NumList original = numbers({1, 2, 3});
    NumList copy(original);
    // If the copy shared nodes with the original, this 10 or the removal of 3 would show up in the
    // original.
    copy.at(0) = 10;
    copy.removeAt(2);
    EXPECT_EQ(checkedElements(original), (Values{1, 2, 3}));
    EXPECT_EQ(checkedElements(copy), (Values{10, 2}));
}

// Positions on both sides of the middle, where the walk changes ends, and at both ends.
TEST(NumList, PositionsAreFoundFromEitherEnd) {
    for (int length : {1, 2, 3, 4, 5, 1000, 1001}) {
        NumList list;
        // Each value is ten times its position, so reaching a neighbouring node by mistake gives a
        // visibly wrong number.
        for (int i = 0; i < length; ++i) list.append(i * 10);
        const NumList& constant = list;
        for (int i : {0, 1, length / 2 - 1, length / 2, length / 2 + 1, length - 2, length - 1}) {
            // Short lengths produce positions that do not exist: for length 1, both length / 2 - 1
            // and length - 2 are -1, and length / 2 + 1 is 1.
            if (i < 0 || i >= length) continue;
            EXPECT_EQ(list.at(i), i * 10) << length << " " << i;
            EXPECT_EQ(constant.at(i), i * 10) << length << " " << i;
        }
    }
}

TEST(NumList, RemoveAtFromEitherHalf) {
    struct Case {
        int position;
        Values left;
    } cases[] = {
        {0, {1, 2, 3, 4}}, {1, {0, 2, 3, 4}}, {2, {0, 1, 3, 4}},
        {3, {0, 1, 2, 4}}, {4, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        NumList list = numbers({0, 1, 2, 3, 4});
        list.removeAt(c.position);
        EXPECT_EQ(checkedElements(list), c.left) << c.position;
    }
}

// An empty list has no first element to give up, so it grows to one element. The other cases drop
// their first value and keep their length, as {1, 2} becoming {2, 9}.
TEST(NumList, AppendInPlaceOfFirstKeepsTheLength) {
    struct Case {
        Values before;
        Values after;  // after appending 9
    } cases[] = {
        {{}, {9}},
        {{1}, {9}},
        {{1, 2}, {2, 9}},
        {{1, 2, 3}, {2, 3, 9}},
    };
    for (const Case& c : cases) {
        NumList list;
        for (double v : c.before) list.append(v);
        EXPECT_TRUE(list.appendInPlaceOfFirst(9));
        EXPECT_EQ(checkedElements(list), c.after) << c.before.size();
        EXPECT_EQ(list.at(list.count() - 1), 9);
    }
}

TEST(NumList, AppendInPlaceOfFirstMovesAnIteratorOnTheFirstToTheLast) {
    NumList list = numbers({1, 2, 3});
    NumListIter first(list);
    NumListIter middle(list);
    middle.next();
    list.appendInPlaceOfFirst(4);
    // The iterator stood on 1, the element given up. It now reads the new last value, and the step
    // back to 3 shows that it is properly linked at the tail.
    EXPECT_EQ(first.current(), 4);
    first.previous();
    EXPECT_EQ(first.current(), 3);
    EXPECT_EQ(middle.current(), 2);
    // 2 has become the head, so a step back leaves the list.
    middle.previous();
    EXPECT_FALSE(middle.valid());
}

TEST(StrList, ModifiedIsSetByAnyChangeAndNeverCleared) {
    StrList list;
    EXPECT_FALSE(list.modified());
    list.prepend("a");
    list.removeAt(0);
    EXPECT_TRUE(list.modified());
    EXPECT_EQ(list.count(), 0);

    // The source is marked modified but empty, and its copy starts unmarked. The copy of a list
    // with an element, below, is marked.
    StrList emptyCopy(list);
    EXPECT_FALSE(emptyCopy.modified());
    list.append("line");
    StrList copy(list);
    EXPECT_TRUE(copy.modified());
    EXPECT_TRUE(copy.contains("line"));

    StrList viaIterator;
    StrListIter it(viaIterator);
    it.insertAfter("x");
    EXPECT_TRUE(viaIterator.modified());
}

TEST(ListIter, WithoutAListIsUndefined) {
    NumListIter it;
    // Undefined means that the iterator has no list. An iterator that has a list but no current
    // element throws EndOfList instead, as the next test shows.
    EXPECT_THROW(it.current(), NumListIter::Undefined);
    EXPECT_THROW(it.find(1), NumListIter::Undefined);
    EXPECT_THROW(it.insertAfter(1), NumListIter::Undefined);
    EXPECT_THROW(it.insertBefore(1), NumListIter::Undefined);
    EXPECT_THROW(it.remove(), NumListIter::Exception);
    it.next();  // moving has nothing to do and throws nothing
    it.previous();
    EXPECT_FALSE(it.valid());
}

TEST(ListIter, WalkingOffTheEndLeavesNoCurrentElement) {
    NumList list = numbers({1, 2});
    NumListIter it(list);
    EXPECT_EQ(it.current(), 1);
    ++it;
    ++it;
    EXPECT_FALSE(it.valid());
    EXPECT_THROW(it.current(), NumListIter::EndOfList);
    EXPECT_THROW(it.remove(), NumListIter::EndOfList);
    --it;  // no current element: stays off the list
    EXPECT_FALSE(it.valid());
    // Stepping cannot bring the iterator back onto the list, but last and first can.
    it.last();
    EXPECT_EQ(it.current(), 2);
    --it;
    EXPECT_EQ(it.current(), 1);
    --it;
    EXPECT_FALSE(it.valid());
    it.first();
    EXPECT_EQ(it.current(), 1);
    EXPECT_EQ(checkedElements(list), (Values{1, 2}));
}

TEST(ListIter, RemoveMovesToTheNextOrElseThePrevious) {
    NumList list = numbers({1, 2, 3});
    NumListIter it(list);
    it.remove();  // head
    EXPECT_EQ(it.current(), 2);
    EXPECT_EQ(checkedElements(list), (Values{2, 3}));
    it.last();
    // The tail has no next element, so the iterator falls back to 2.
    it.remove();  // tail
    EXPECT_EQ(it.current(), 2);
    EXPECT_EQ(checkedElements(list), (Values{2}));
    it.remove();  // the only element
    EXPECT_FALSE(it.valid());
    EXPECT_EQ(checkedElements(list), Values{});
    EXPECT_THROW(it.remove(), NumListIter::EndOfList);

    NumList middle = numbers({1, 2, 3});
    NumListIter m(middle);
    ++m;
    m.remove();
    EXPECT_EQ(m.current(), 3);
    EXPECT_EQ(checkedElements(middle), (Values{1, 3}));
}

TEST(ListIter, InsertAfterAppendsAtTheEndOrStaysInTheMiddle) {
    NumList list;
    NumListIter it(list);
    EXPECT_TRUE(it.insertAfter(1));  // empty list
    EXPECT_EQ(it.current(), 1);
    EXPECT_TRUE(it.insertAfter(3));  // on the tail: appended and current
    EXPECT_EQ(it.current(), 3);
    it.first();
    EXPECT_TRUE(it.insertAfter(2));  // in the middle: the iterator stays
    EXPECT_EQ(it.current(), 1);
    EXPECT_EQ(checkedElements(list), (Values{1, 2, 3}));
    while (it.valid()) ++it;
    EXPECT_TRUE(it.insertAfter(4));  // no current element: appended
    EXPECT_EQ(it.current(), 4);
    EXPECT_EQ(checkedElements(list), (Values{1, 2, 3, 4}));
}

TEST(ListIter, InsertBeforePrependsAtTheFrontOrStaysInTheMiddle) {
    NumList list = numbers({3});
    NumListIter it(list);
    EXPECT_TRUE(it.insertBefore(1));  // on the head: prepended and current
    EXPECT_EQ(it.current(), 1);
    ++it;
    EXPECT_TRUE(it.insertBefore(2));  // in the middle: the iterator stays
    EXPECT_EQ(it.current(), 3);
    EXPECT_EQ(checkedElements(list), (Values{1, 2, 3}));
    ++it;
    EXPECT_TRUE(it.insertBefore(0));  // no current element: prepended
    EXPECT_EQ(it.current(), 0);
    EXPECT_EQ(checkedElements(list), (Values{0, 1, 2, 3}));
}

TEST(ListIter, FindStopsAtTheFirstEqualElement) {
    StrList list;
    for (const char* s : {"a", "b", "a"}) list.append(s);
    StrListIter it(list);
    // Starting on the last element shows that a failed search does not move the iterator, and that
    // a successful one finds the "a" at the front, not the one it stands on.
    it.last();
    EXPECT_FALSE(it.find("z"));
    EXPECT_EQ(it.current(), "a");
    // Both "a" elements have equal text, so the addresses of their characters are compared:
    // EXPECT_EQ on two char pointers compares the pointers.
    EXPECT_EQ(it.current().c_str(), list.tail()->value.c_str());  // unmoved
    EXPECT_TRUE(it.find("a"));
    EXPECT_EQ(&it.current(), &list.at(0));
    EXPECT_TRUE(it.find("b"));
    EXPECT_EQ(&it.current(), &list.at(1));
}

}  // namespace
