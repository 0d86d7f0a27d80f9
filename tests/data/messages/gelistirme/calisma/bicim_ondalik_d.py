ort = 7.5
print('{:d}'.format(ort))
