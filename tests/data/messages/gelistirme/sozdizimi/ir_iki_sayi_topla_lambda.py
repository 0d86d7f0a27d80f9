topla = lambda (a, b): a + b
birinci = float(input("Birinci sayı: "))
ikinci = float(input("İkinci sayı: "))
print("Toplam:", topla(birinci, ikinci))
