def alan_hesapla(en, boy):
    alan = en * boy
    print("Hesaplanıyor...")
    return alan

en = float(input("En (m): "))
boy = float(input("Boy (m): "))
print("Odanın alanı:", alan_hesapla(en, boy), "metrekare")
