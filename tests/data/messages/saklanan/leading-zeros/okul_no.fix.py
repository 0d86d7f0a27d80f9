def ogrenci_kaydet(ad):
    numara = 123
    print(ad, "numarası:", numara)

ogrenci_kaydet("Elif")
