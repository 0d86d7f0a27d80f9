import re


def tarih_ayir(metin):
    eslesme = re.search(r"(\d{2})/(\d{2})/(\d{4})", metin)
    gun = eslesme.group(1)
    ay = eslesme.group(2)
    yil = eslesme.group(3)
    return gun, ay, yil


duyuru = "Veli toplantısı 14.03.2024 tarihinde yapılacaktır."
gun, ay, yil = tarih_ayir(duyuru)
aylar = ["Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
         "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"]
print("Gün:", gun)
print("Ay:", aylar[int(ay) - 1])
print("Yıl:", yil)
