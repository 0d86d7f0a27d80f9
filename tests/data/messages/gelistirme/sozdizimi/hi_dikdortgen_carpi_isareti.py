en = float(input("En (cm): "))
boy = float(input("Boy (cm): "))
alan = en × boy
çevre = 2 * (en + boy)
print("Alan:", alan)
print("Çevre:", çevre)
