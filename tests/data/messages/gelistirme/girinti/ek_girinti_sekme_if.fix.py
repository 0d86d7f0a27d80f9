def isaret(x):
    if x < 0:
        return 'eksi'
    return 'artı'
print(isaret(-3))
