def ortalama(notlar):
    toplam = 0
    for n in notlar:
        toplam += n
    return toplam / len(notlar)


vize_notlari = [45, 90, 72, 66]
ort = ortalama(vize_notlari)
print("Vize ortalaması:", ort)
if ort < 70:
    print("Sınıf ortalaması düşük, tekrar dersi yapılacak.")
