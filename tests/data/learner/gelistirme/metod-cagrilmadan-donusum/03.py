def santigrat_oku():
    metin = input("Sıcaklık (°C): ")
    return float(metin.strip)

def fahrenhayta_cevir(c):
    return c * 9 / 5 + 32

derece = santigrat_oku()
f = fahrenhayta_cevir(derece)
print(derece, "°C =", f, "°F")
if f > 86:
    print("Hava çok sıcak!")
