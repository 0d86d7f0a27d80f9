yaş = int(input("Yaş: "))
if yaş > 12 and yaş < 20:
    print("Gençsiniz")
else:
    print("Genç değilsiniz")
