"""The running calculator's controls as assistive technology reaches them
(AT-SPI, through pyatspi): what the accessibility and the Wayland tests share.
Run with the system's python3: pyatspi is a Debian package. It is imported
at the first use, not with this module: it takes the buses from the
environment as it is then, which a test sets up first.
"""


def applications(pid):
    """Every accessible application of process pid. A process may register more than one: on a
    GNOME desktop Qt loads its GTK platform theme, which starts GTK, and GTK's own accessibility
    bridge registers an application of the same process beside Qt's, with no window in it. A
    screen reader never looks for a window among a process's applications: it follows the events,
    whose sources are in Qt's."""
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    found = []
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            found.append(app)
    return found


def application(pid):
    """The accessible application of process pid that holds its windows, or None while none is on
    the bus."""
    return next((app for app in applications(pid) if app.childCount > 0), None)


def children(node):
    return [child for child in (node.getChildAtIndex(i) for i in range(node.childCount)) if child is not None]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def named(node, role, name):
    """The first descendant of that role (pyatspi.ROLE_PUSH_BUTTON, ROLE_TEXT) and name, or None.
    Roles are compared by value: their names differ between AT-SPI versions
    ("push button" became "button")."""
    return next((found for found in descendants(node) if found.getRole() == role and found.name == name), None)


def text(node):
    return node.queryText().getText(0, -1)


def press(node):
    """Presses a button through its Press action, as a screen reader's user does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise LookupError(f"«{node.name}» offers no Press action, only {names}")
    action.doAction(names.index("Press"))
