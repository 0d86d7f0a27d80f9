def ucgen_tipi(a, b, c):
    if a == b == c:
        return "eşkenar"
    elif a == b or b == c or a == c:
        return "ikizkenar"
    return "çeşitkenar"

k1 = int(input("1. kenar: "))
k2 = int(input("2. kenar: "))
k3 = int(input("3. kenar: "))
print("Üçgen", ucgen_tipi(k1, k2, k3))
