/*
 * Publishes the document's own options through g_pOptions for the document's lifetime.
 */
#include "tests/app/mainframe/idle_document.h"

IdleDocument::IdleDocument(CRegistryKey* key) : m_options(key) {
    g_pOptions = &m_options;
}

IdleDocument::~IdleDocument() {
    // Leaves the pointer alone if other options have replaced these since.
    if (g_pOptions == &m_options) g_pOptions = nullptr;
}
