def ortalama_hesapla(vize, final):
    ortalama = (vize * 0.4 + final * 0.6)
    return ortalama

print(ortalama_hesapla(50, 80))
