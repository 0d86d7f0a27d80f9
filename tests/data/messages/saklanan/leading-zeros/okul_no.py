def ogrenci_kaydet(ad):
    numara = 0123
    print(ad, "numarası:", numara)

ogrenci_kaydet("Elif")
