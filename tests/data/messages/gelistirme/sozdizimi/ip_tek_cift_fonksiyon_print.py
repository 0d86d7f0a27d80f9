def tek_mi_cift_mi(n):
    if n % 2 == 0:
        print("Çift sayı")
    else:
        print "Tek sayı"

sayi = int(input("Bir sayı girin: "))
tek_mi_cift_mi(sayi)
