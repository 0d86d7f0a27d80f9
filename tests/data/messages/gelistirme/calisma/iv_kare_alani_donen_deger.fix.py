def alan_hesapla(kenar):
    alan = kenar * kenar
    return alan

kenar = int(input("Karenin kenar uzunluğu: "))
alan = alan_hesapla(kenar)
print("Karenin alanı:", alan)
