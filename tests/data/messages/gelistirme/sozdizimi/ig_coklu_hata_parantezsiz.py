def bol(a, b=2):
    return a / b

while True:
    try:
        x = int(input("Bölünen: "))
        y = int(input("Bölen: "))
        print(f"Sonuç: {bol(x, y):.2f}")
        break
    except ValueError, ZeroDivisionError:
        print("Geçersiz değer, tekrar deneyin.")
