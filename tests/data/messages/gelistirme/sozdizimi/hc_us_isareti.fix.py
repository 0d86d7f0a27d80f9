kenar = float(input("Küpün kenarı: "))
hacim = kenar ** 3
print("Küpün hacmi:", hacim)
print("Teşekkürler.")
