import weakref

class Kutu:
    pass

bakis = weakref.proxy(Kutu())
print(bakis.icerik)
