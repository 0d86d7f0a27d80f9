ziyaretci = 0


def kapi_acildi(isim):
    global ziyaretci
    ziyaretci += 1
    print("Hoş geldin", isim)


kapi_acildi("Aylin")
kapi_acildi("Bora")
kapi_acildi("Cansu")
print("Bugünkü ziyaretçi sayısı:", ziyaretci)
