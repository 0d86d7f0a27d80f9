# Dosya işlemleri
# Dosyaya yazmak
dosya = open("notlar.txt", "w", encoding="utf-8")
dosya.write("Birinci satır\n")
dosya.write("İkinci satır\n")
dosya.close()

# with ile yazmak
with open("liste.txt", "w", encoding="utf-8") as f:
    f.write("elma\n")
    f.write("armut\n")
    f.write("muz\n")

# Dosyadan okumak
with open("liste.txt", "r", encoding="utf-8") as f:
    icerik = f.read()
print(icerik)

# Satır satır okumak
with open("liste.txt", encoding="utf-8") as f:
    for satir in f:
        print(satir.strip())

# Satırları listeye almak
with open("liste.txt", encoding="utf-8") as f:
    satirlar = f.readlines()
print("Satır sayısı:", len(satirlar))

# Dosyaya ekleme yapmak
with open("liste.txt", "a", encoding="utf-8") as f:
    f.write("kiraz\n")

# Dosya var mı?
import os
if os.path.exists("liste.txt"):
    print("Dosya var.")
else:
    print("Dosya yok.")

# Dosya bulunamazsa
try:
    with open("olmayan_dosya.txt", encoding="utf-8") as f:
        print(f.read())
except FileNotFoundError:
    print("Dosya bulunamadı!")

# Kullanıcının yazdıklarını kaydetmek
with open("gunluk.txt", "a", encoding="utf-8") as gunluk:
    yazi = input("Bugün neler yaptınız? ")
    gunluk.write(yazi + "\n")
print("Günlüğe kaydedildi.")

# Sayıları dosyaya yazıp okumak
sayilar = [10, 20, 30, 40]
with open("sayilar.txt", "w", encoding="utf-8") as f:
    for s in sayilar:
        f.write(str(s) + "\n")

toplam = 0
with open("sayilar.txt", encoding="utf-8") as f:
    for satir in f:
        toplam += int(satir)
print("Dosyadaki sayıların toplamı:", toplam)

# readline ile ilk satır
with open("notlar.txt", encoding="utf-8") as f:
    ilk_satir = f.readline()
print("İlk satır:", ilk_satir.strip())

# Dosya silmek
if os.path.exists("notlar.txt"):
    os.remove("notlar.txt")
