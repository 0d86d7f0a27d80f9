def yardım():

def topla(a, b):
    return a + b

print(topla(2, 3))
