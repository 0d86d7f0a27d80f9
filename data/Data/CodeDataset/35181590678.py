# Dosyalarla öğrenci kaydı
DOSYA_ADI = "ogrenciler.txt"

def ogrenci_ekle(ad, numara, notu):
    with open(DOSYA_ADI, "a", encoding="utf-8") as f:
        f.write(f"{ad},{numara},{notu}\n")

def ogrencileri_oku():
    ogrenciler = []
    try:
        with open(DOSYA_ADI, "r", encoding="utf-8") as f:
            for satir in f:
                satir = satir.strip()
                if satir == "":
                    continue
                parcalar = satir.split(",")
                ogrenciler.append({"ad": parcalar[0], "numara": parcalar[1], "not": int(parcalar[2])})
    except FileNotFoundError:
        print("Henüz kayıt yok.")
    return ogrenciler

def listele():
    for ogr in ogrencileri_oku():
        print(ogr["numara"], ogr["ad"], ogr["not"])

while True:
    print("1. Öğrenci ekle")
    print("2. Öğrencileri listele")
    print("3. Ortalama")
    print("4. Çıkış")
    secim = input("Seçim: ")
    if secim == "1":
        ad = input("Ad: ")
        numara = input("Numara: ")
        notu = input("Not: ")
        if notu.isdigit():
            ogrenci_ekle(ad, numara, notu)
            print("Kaydedildi.")
        else:
            print("Not sayı olmalı!")
    elif secim == "2":
        listele()
    elif secim == "3":
        liste = ogrencileri_oku()
        if len(liste) > 0:
            toplam = 0
            for ogr in liste:
                toplam += ogr["not"]
            print("Ortalama:", toplam / len(liste))
        else:
            print("Öğrenci yok.")
    elif secim == "4":
        break
    else:
        print("Hatalı seçim.")

# Kelime sayan program
dosya_adi = input("Dosya adı: ")
try:
    with open(dosya_adi, encoding="utf-8") as f:
        metin = f.read()
    kelimeler = metin.split()
    print("Kelime sayısı:", len(kelimeler))
    print("Satır sayısı:", metin.count("\n"))
except FileNotFoundError:
    print(dosya_adi, "bulunamadı.")
except UnicodeDecodeError:
    print("Dosya UTF-8 değil.")

# CSV dosyası
import csv
with open("notlar.csv", "w", newline="", encoding="utf-8") as f:
    yazici = csv.writer(f)
    yazici.writerow(["ad", "not"])
    yazici.writerow(["Ali", 80])
    yazici.writerow(["Ece", 95])

with open("notlar.csv", newline="", encoding="utf-8") as f:
    okuyucu = csv.reader(f)
    for satir in okuyucu:
        print(satir)
