# Kelime sayacı
metin = input("Bir cümle yazın: ")

# noktalama işaretlerini temizle
for isaret in ".,!?;:":
    metin = metin.replace(isaret, "")

kelimeler = metin.lower().split()
sayilar = {}

for kelime in kelimeler:
    if kelime in sayilar:
        sayilar[kelime] += 1
    else:
        sayilar[kelime] = 1

print("Toplam kelime sayısı:", len(kelimeler))
print("Farklı kelime sayısı:", len(sayilar))
print()

# en çok geçenden en aza sırala
sirali = sorted(sayilar.items(), key=lambda x: x[1], reverse=True)
for kelime, adet in sirali:
    yildizlar = "*" * adet
    print(f"{kelime:<12} {adet:>3} {yildizlar}")

en_uzun = max(kelimeler, key=len) if kelimeler else ""
print("En uzun kelime:", en_uzun)
