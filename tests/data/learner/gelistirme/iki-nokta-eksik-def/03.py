def fahrenhayta_cevir(santigrat):
    return santigrat * 9 / 5 + 32


def hava_durumu(santigrat)
    if santigrat < 0:
        return "Dondurucu soğuk"
    elif santigrat < 15:
        return "Serin"
    elif santigrat < 28:
        return "Ilık"
    return "Sıcak"


sicaklik = float(input("Sıcaklığı santigrat olarak girin: "))
print("Fahrenhayt karşılığı:", fahrenhayta_cevir(sicaklik))
print("Hava:", hava_durumu(sicaklik))
