def ortalama(notlar):
    return sum(notlar) / len(notlar)

def rapor(ogrenci):
    print(ogrenci, ortalama([]))

rapor("Deniz")
