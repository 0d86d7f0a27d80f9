ders sayisi = int(input("Ders sayısı: "))
toplam_kredi = ders_sayisi * 3
print("Toplam kredi:", toplam_kredi)
print("Program sona erdi.")
