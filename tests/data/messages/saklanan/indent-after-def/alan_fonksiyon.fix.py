en = 4
boy = 5

def alan(a, b):
    return a * b

print("Alan:", alan(en, boy))
