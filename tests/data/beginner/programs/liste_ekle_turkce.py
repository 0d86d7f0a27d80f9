sayilar = [1, 2]
sayilar.ekle(3)
