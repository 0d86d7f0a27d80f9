kenar = float(input("Kenar uzunluğu: "))
hacim = kenar ** 3
print(f"Küpün hacmi: {hacim}} santimetreküp")
