def yardim_goster():
    # yardım metnini sonra yazacağım

def kare_hesapla(x=2):
    return x * x

while True:
    try:
        x = int(input("Sayı: "))
        break
    except ValueError:
        print("Sayı girin.")
print(f"{x} karesi {kare_hesapla(x)}, varsayılan kare {kare_hesapla()}")
