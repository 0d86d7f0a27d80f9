not1 = int(input("Vize: "))
not2 = int(input("Final: "))
if not1 >= 50 and not2 >= 50:
    print("Dersi geçtiniz.")
else:
    print("Dersten kaldınız.")
