def toplam_hesapla(sayilar):
    toplam = 0
    for s in sayilar:
        toplam += s
    return toplam

def ortalama_hesapla(sayilar):
    return toplam_hesapla(sayilar) / len(sayilar)

notlar = [70, 85, 90, 60]
ek = int(input("Ek not: "))
notlar.append(ek)
print("Toplam:", toplam_hesapla(notlar))
print("Ortalama:", ortalama_hesapla(notlar))
