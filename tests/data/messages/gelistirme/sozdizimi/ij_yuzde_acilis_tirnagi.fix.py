def yuzde(kisim, butun):
    return kisim / butun * 100

dogru = int(input("Doğru sayısı: "))
toplam = int(input("Soru sayısı: "))
print("Başarı yüzdesi:", yuzde(dogru, toplam))
print("Tebrikler, sınav bitti!")
